#pragma once

#include "net/NetData.h"

/// The server-notice request (5007): no fields. Nothing sends it.
class C2G_GetNoticeMsg : public NetData {};
