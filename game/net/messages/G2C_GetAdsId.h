/*
 * Holds the ad ids as fixed byte fields exactly as they arrive and turns them into text when a
 * getter is called.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/StringEx.h"
#include "net/RawNetData.h"

/// The game server's ad ids (reply 10016), 640 bytes. Nothing receives it.
class G2C_GetAdsId : public RawNetData {
public:
    int32_t SetBytes(std::span<const uint8_t> data, int32_t start) override;
    // The message is for reading alone: it reports no size, and GetBytes writes nothing.
    int32_t GetSize() override { return 0; }
    int32_t GetBytes(std::span<uint8_t>, int32_t) override { return GetSize(); }

    std::string GetGoogleAdmobUnitId() const { return KivoUtility::StringEx::FromUTF8Byte(mGoogleAdmobUnitId); }
    std::string GetVungleAdsId() const { return KivoUtility::StringEx::FromUTF8Byte(mVungleAdsId); }
    std::string GetVidnetAdsGameId() const { return KivoUtility::StringEx::FromUTF8Byte(mVidnetAdsGameId); }

    std::array<uint8_t, 80> mGoogleAdmobUnitId{};
    std::array<uint8_t, 80> mVungleAdsId{};
    std::array<uint8_t, 80> mVidnetAdsGameId{};
    // Read like the ids, so the cursor covers the full 640 bytes.
    std::array<uint8_t, 400> mReserved{};
};
