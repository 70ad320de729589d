#pragma once

#include "net/NetData.h"

/// The request 5002 of the older activity list: no fields.
class C2G_GetActivityList : public NetData {};
