#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "net/NetData.h"

/// The three fields of the endless top-list, winner-list and prize requests, 50 bytes: the device id as the
/// user id, the sales platform and the endless map number.
class EndlessMapRequest : public NetData {
public:
    /// The device id and the sales platform of the build, for map number 1, 2 or 3 (not the map's item id).
    explicit EndlessMapRequest(uint32_t mapId);
    void Fields(NetFieldVisitor& visitor) override;

    /// Writes the text's UTF-8 bytes over the user id, cut at the field. Nothing calls it.
    void SetIMEI(const std::string& text);

    std::array<uint8_t, 42> mUserId{};
    uint32_t m_SPId = 0;
    uint32_t mMapId = 0;
};
