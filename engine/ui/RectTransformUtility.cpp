/*
 * Maps screen pixels onto a rect's plane by taking the canvas's screen ray into the rect's local
 * space, where the plane is z = 0. The world point and containment queries build on the local
 * point and return false when it cannot be found.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screen, Vector2& local) {
    Canvas* canvas = rect ? Canvas::Of(rect->gameObject()) : nullptr;
    if (!canvas) return false;
    Vector3 origin, dir;
    canvas->ScreenRay(screen, origin, dir);
    Matrix4x4 inv = rect->WorldToLocalMatrix();
    Vector3 o = inv.MultiplyPoint3x4(origin);
    Vector3 d = inv.MultiplyVector(dir);
    // The ray runs along the plane, so there is no single crossing; its origin is the answer only
    // if it lies in the plane.
    if (std::fabs(d.z) < 1e-8f) {
        if (std::fabs(o.z) > 1e-4f) return false;
        local = o.XY();
        return true;
    }
    // Solves o.z + t * d.z = 0 for t: with o.z at -10 and d.z at 2, t is 5.
    Vector3 p = o + d * (-o.z / d.z);
    local = p.XY();
    return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screen, Vector3& world) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, local)) return false;
    world = rect->TransformPoint(Vector3(local));
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screen) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, local)) return false;
    Rect r = rect->GetRect();
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const RectTransform* rect, Vector3 world) {
    Canvas* canvas = rect ? Canvas::Of(rect->gameObject()) : nullptr;
    return canvas ? canvas->WorldToScreenPoint(world) : world.XY();
}

}  // namespace engine
