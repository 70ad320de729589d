#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "net/NetData.h"

/// A redeem code (5009), 62 bytes.
class C2G_ExchangeCDkey : public NetData {
public:
    void Fields(NetFieldVisitor& visitor) override { visitor(mCDKey); }

    /// Writes the code's UTF-8 bytes, cut at the field; nothing for an empty text.
    void SetCDKeyFromStr(const std::string& text);

    std::array<uint8_t, 62> mCDKey{};
};
