#pragma once

#include <cstdint>

#include "data/ItemInfo.h"
#include "data/OrderedDict.h"

/// The registry: item id to item, iterated in registration order.
using ItemInfoDict = OrderedDict<uint32_t, ItemInfoPtr>;
