#pragma once

#include "net/NetData.h"

/// The endless-info request (5005 of the game-server services): no fields. Nothing sends it.
class C2G_GetEndlessInfo : public NetData {};
