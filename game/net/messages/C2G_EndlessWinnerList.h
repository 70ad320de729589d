#pragma once

#include "net/messages/EndlessMapRequest.h"

/// Asks for the winner list of the map (5013).
class C2G_EndlessWinnerList : public EndlessMapRequest {
public:
    explicit C2G_EndlessWinnerList(uint32_t mapId) : EndlessMapRequest(mapId) {}
};
