#pragma once

#include "net/messages/EndlessMapRequest.h"

/// Asks for the top list of the map (5012).
class C2G_TopList : public EndlessMapRequest {
public:
    explicit C2G_TopList(uint32_t mapId) : EndlessMapRequest(mapId) {}
};
