#pragma once

#include "net/NetData.h"

/// The lucky-chest list request (5003 of the game-server services): no fields. Nothing sends it.
class C2G_GetLuckyChestList : public NetData {};
