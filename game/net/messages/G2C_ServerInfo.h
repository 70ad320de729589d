#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/StringEx.h"
#include "net/RawNetData.h"

/// The server information with an upgrade offer (reply 10001), 1031 bytes. Nothing decodes it; the upgrade
/// dialog holds one.
class G2C_ServerInfo : public RawNetData {
public:
    int32_t SetBytes(std::span<const uint8_t> data, int32_t start) override;
    int32_t GetSize() override { return 0; }
    int32_t GetBytes(std::span<uint8_t>, int32_t) override { return GetSize(); }

    /// The four raw bytes of an IPv4 address, first octet first.
    const std::array<uint8_t, 4>& GetGSIp() const { return mGSIp; }
    std::string GetUpgradeUrl() const { return KivoUtility::StringEx::FromUnicodeByte(mUrl); }
    std::string GetTipMsg() const { return KivoUtility::StringEx::FromUnicodeByte(mTipMsg); }

    std::array<uint8_t, 4> mGSIp{};
    uint16_t mGSPort = 0;
    std::array<uint8_t, 512> mUrl{};
    /// What the upgrade dialog does.
    uint8_t mOPType = 0;
    std::array<uint8_t, 512> mTipMsg{};
};
