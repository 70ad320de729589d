/*
 * Turns the mask's world corners into an upright box in screen pixels, or a default rect without a
 * rect transform or canvas.
 */
#include "engine/ui/RectMask2D.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Rect RectMask2D::ScreenRect() const {
    auto* rt = dynamic_cast<RectTransform*>(transform());
    Canvas* canvas = Canvas::Of(gameObject());
    if (!rt || !canvas) return {};
    auto corners = rt->GetWorldCorners();
    // Seeded from a real corner, so zero is not pulled into the box.
    Vector2 lo = canvas->WorldToScreenPoint(corners[0]), hi = lo;
    for (const auto& c : corners) {
        Vector2 s = canvas->WorldToScreenPoint(c);
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return Rect(lo, hi - lo);
}

}  // namespace engine
