#pragma once

#include <array>
#include <cstdint>

#include "net/RawNetData.h"

/// The client switches (reply 10006), 66 bytes.
class G2C_GetClientSwitch : public RawNetData {
public:
    int32_t SetBytes(std::span<const uint8_t> data, int32_t start) override;
    int32_t GetSize() override { return 0; }
    int32_t GetBytes(std::span<uint8_t>, int32_t) override { return GetSize(); }

    /// Nothing reads it.
    uint32_t mSPId = 0;
    int32_t mShowGiftPro = 0;
    uint32_t mShowGiftMinMissionId = 0;
    uint32_t mShowGiftMaxMissionid = 0;
    /// The switch bytes.
    std::array<uint8_t, 50> mSwitchList{};
};
