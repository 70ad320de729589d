#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "net/RawNetData.h"

/// The endless info: a font size, then the rest of the body as UTF-16LE text. Nothing receives it.
class G2C_GetEndlessInfo : public RawNetData {
public:
    int32_t SetBytes(std::span<const uint8_t> data, int32_t start) override;
    int32_t GetSize() override { return 0; }
    int32_t GetBytes(std::span<uint8_t>, int32_t) override { return GetSize(); }

    /// The text up to its first NUL; an odd last byte is ignored.
    std::string GetDesc() const;

    uint8_t mDescFontSize = 0;
    std::vector<uint8_t> mDesc;
};
