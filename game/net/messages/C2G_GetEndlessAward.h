#pragma once

#include "net/messages/EndlessMapRequest.h"

/// Claims the prize of the map (5015); sent only for an own winner entry not yet claimed.
class C2G_GetEndlessAward : public EndlessMapRequest {
public:
    explicit C2G_GetEndlessAward(uint32_t mapId) : EndlessMapRequest(mapId) {}
};
