#pragma once

#include "net/NetData.h"

/// The server-information request (5001 of the game-server services): no fields. Nothing sends it.
class C2G_ServerInfo : public NetData {};
