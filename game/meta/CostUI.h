#pragma once

#include <cstdint>
#include <string>

#include "meta/ECostType.h"

namespace engine {
class Image;
}
class UIComponent;

/// The icon of an upgrade cost.
class CostUI {
public:
    /// Coins and diamonds get their sprite; Item and no image leave it as it is. itemID is not read.
    static void SetCostIcon(engine::Image* image, ECostType type, uint32_t itemID);
    /// The same for the image at the child path of the page; clearAfterSet is not read.
    static void SetCostIcon(UIComponent* parent, const std::string& childPath, bool clearAfterSet, ECostType type,
                            uint32_t itemID);
};
