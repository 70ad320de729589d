#pragma once

#include <cstdint>

#include "net/NetData.h"

/// The ad-id request to the game server (5017), 4 bytes. Nothing sends it.
class C2G_GetAdsId : public NetData {
public:
    void Fields(NetFieldVisitor& visitor) override { visitor(mGetType); }

    int32_t mGetType = 0;
};
