#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "net/NetData.h"

/// A customer-service message (5008), 218 bytes: the package signature and the message.
class C2G_SendCustomService : public NetData {
public:
    /// The package signature; no message yet.
    C2G_SendCustomService();
    void Fields(NetFieldVisitor& visitor) override;

    /// The message as UTF-16LE, cut at the field (101 units), zero-filled.
    void SetContent(const std::string& text);

    std::array<uint8_t, 16> mPkgSign{};
    std::array<uint8_t, 202> mContent{};
};
