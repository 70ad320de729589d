#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class RectTransform;

/// Conversions between screen pixels and rect transforms, through the canvas the rect is on.
class RectTransformUtility {
public:
    /// The point in rect's local space under the screen pixel; false when the rect is on no canvas or
    /// seen edge-on.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen, Vector2& local);
    /// The world point on rect's plane under the screen pixel.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen, Vector3& world);
    /// Whether the screen pixel falls inside rect.
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen);
    /// The screen pixel of a world point as rect's canvas sees it.
    static Vector2 WorldToScreenPoint(const RectTransform* rect, Vector3 world);
};

}  // namespace engine
