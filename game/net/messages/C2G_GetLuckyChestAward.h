#pragma once

#include "net/NetData.h"

/// The lucky-chest draw (5004 of the game-server services): no fields. Nothing sends it.
class C2G_GetLuckyChestAward : public NetData {};
