#pragma once

#include "net/NetData.h"

/// The online-award list request (5016): no fields. Nothing sends it.
class C2G_GetOnlineAwardList : public NetData {};
