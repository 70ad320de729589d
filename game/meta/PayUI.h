#pragma once

#include <string>

#include "foundation/EPayType.h"

namespace engine {
class Image;
}
class UIComponent;

/// The icon of the currency a price is paid in.
class PayUI {
public:
    /// The sprite name of the currency; the label "在线可领取" for Gift; empty for the others.
    static std::string GetPayIconPath(EPayType type);
    /// Put the currency's sprite on the image; none is ignored.
    static void SetPayIcon(engine::Image* image, EPayType type);
    /// The same for the image at the child path of the page; clearAfterSet is not read.
    static void SetPayIcon(UIComponent* parent, const std::string& childPath, bool clearAfterSet, EPayType type);
};
