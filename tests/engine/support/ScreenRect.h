#pragma once

#include "engine/math/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::testing {

/// Where a control is drawn on the screen, in pixels from the bottom left as the screenshots count them.
inline Rect ScreenRectOf(const RectTransform* rt) {
    auto corners = rt->GetWorldCorners();
    Vector2 a = RectTransformUtility::WorldToScreenPoint(rt, corners[0]);
    Vector2 b = RectTransformUtility::WorldToScreenPoint(rt, corners[2]);
    return Rect(a.x, a.y, b.x - a.x, b.y - a.y);
}

}  // namespace engine::testing
