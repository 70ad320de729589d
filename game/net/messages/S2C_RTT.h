#pragma once

#include <cstdint>

#include "net/RawNetData.h"

/// The round-trip probe's answer (message id 25000); the probe knows it by its head and never reads it.
class S2C_RTT : public RawNetData {
public:
    int32_t SetBytes(std::span<const uint8_t> data, int32_t start) override;
    int32_t GetSize() override { return 0; }
    int32_t GetBytes(std::span<uint8_t>, int32_t) override { return GetSize(); }

    int32_t m_Seq = 0;
};
