#pragma once

#include <functional>
#include <string>

#include "data/ItemInfo.h"

/// The calls of the game data into layers above it, each installed by the layer that builds the callee
/// and empty until then.
class DataHooks {
public:
    /// Shows one item on the item-information page (UIPItemInfo::ShowWithItem with the tips text).
    using ShowItemInfoFn = std::function<void(const ItemInfoPtr& item, const std::string& tips)>;

    static void SetShowItemInfo(ShowItemInfoFn fn);
    /// Hands the item to the installed page; nothing without one.
    static void ShowItemInfo(const ItemInfoPtr& item, const std::string& tips);
};
