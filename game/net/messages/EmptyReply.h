#pragma once

#include "net/RawNetData.h"

/// A reply whose body is the head alone: it reads nothing, and is refused only where the data does not
/// even reach its start.
class EmptyReply : public RawNetData {
public:
    int32_t SetBytes(std::span<const uint8_t> data, int32_t start) override
    {
        return start >= 0 && static_cast<size_t>(start) <= data.size() ? 0 : -1;
    }
    int32_t GetSize() override { return 0; }
    int32_t GetBytes(std::span<uint8_t>, int32_t) override { return GetSize(); }
};
