#pragma once

namespace engine {

class RectTransform;

/// The sizes an object asks of a layout, from the layout items on it (highest priority wins, then
/// the largest value). Axis 0 is horizontal, 1 vertical.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    /// At least the min size.
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    /// Whether a layout item on the object asks to be left out of layouts.
    static bool IgnoresLayout(const RectTransform* rect);
};

}  // namespace engine
