/*
 * Finds which graphics lie under a screen point by turning the point into a ray through the canvas
 * and meeting it with each rect's plane. Raycast walks the whole canvas with CanvasWalker, which
 * supplies the matrix, group state and filters for each graphic, while HitsGraphic tests one
 * graphic and gathers the same kind of conditions by climbing its parents. Enabled raycasters
 * register themselves in a shared list.
 */
#include "engine/ui/GraphicRaycaster.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Holds plain pointers without ownership; OnDisable must remove each one so that no stale pointer
// is left.
std::vector<GraphicRaycaster*> gRaycasters;

// Where the screen ray meets the rect's plane, in the rect's local space.
bool RectHolds(const RectTransform& rt, const Matrix4x4& localToWorld, Vector3 origin, Vector3 dir, Vector3& worldHit) {
    Matrix4x4 inv = localToWorld.Inverse();
    Vector3 o = inv.MultiplyPoint3x4(origin);
    Vector3 d = inv.MultiplyVector(dir);
    // In local space the rect lies at z = 0, so the ray is followed until z vanishes: o.z = -10
    // and d.z = 2 give a factor of 5. A ray parallel to the plane keeps the origin's x and y.
    Vector3 p = o;
    if (std::fabs(d.z) > 1e-8f) p = o + d * (-o.z / d.z);
    Rect r = rt.GetRect();
    if (!(p.x >= r.XMin() && p.x <= r.XMax() && p.y >= r.YMin() && p.y <= r.YMax())) return false;
    worldHit = localToWorld.MultiplyPoint3x4({p.x, p.y, 0});
    return true;
}

bool FiltersPass(const std::vector<const RaycastFilter*>& filters, Vector2 screen) {
    for (const RaycastFilter* f : filters)
        if (!f->IsRaycastLocationValid(screen)) return false;
    return true;
}

}  // namespace

const std::vector<GraphicRaycaster*>& GraphicRaycaster::All() { return gRaycasters; }

void GraphicRaycaster::OnEnable() { gRaycasters.push_back(this); }

void GraphicRaycaster::OnDisable() { std::erase(gRaycasters, this); }

void GraphicRaycaster::Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results) {
    Canvas* canvas = Canvas::Of(gameObject());
    if (!canvas || !IsActiveAndEnabled()) return;
    Vector3 origin, dir;
    canvas->ScreenRay(screenPoint, origin, dir);
    int order = 0;
    size_t first = results.size();
    CanvasWalker::Walk(
        gameObject(),
        [&](Graphic& g, const CanvasNodeState& state) {
            // Counted before any test, so depth is the place among all graphics walked, not among
            // the hits.
            int depth = order++;
            if (!g.RaycastTarget() || !state.raycastsAllowed) return;
            RectTransform* rt = g.rectTransform();
            Vector3 hit;
            if (!rt || !RectHolds(*rt, state.localToWorld, origin, dir, hit)) return;
            if (!FiltersPass(state.filters, screenPoint)) return;
            results.push_back({g.gameObject(), &g, this, depth, canvas->RootCanvas()->SortingOrder(), screenPoint, hit});
        },
        screenPoint);
    // Hits were appended in draw order, so depths 0, 3, 5 become 5, 3, 0. Entries the caller
    // already had before index first stay untouched.
    std::reverse(results.begin() + static_cast<std::ptrdiff_t>(first), results.end());
}

GameObject* GraphicRaycaster::RaycastTop(Vector2 screenPoint) {
    std::vector<RaycastResult> hits;
    Raycast(screenPoint, hits);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

// Needs no raycaster and does not look at RaycastTarget(). The cheap rect test comes first; then
// one failing mask or filter, on the object or any ancestor, rejects the point.
bool GraphicRaycaster::HitsGraphic(const Graphic* graphic, Vector2 screenPoint) {
    if (!graphic || !graphic->IsActiveAndEnabled()) return false;
    RectTransform* rt = graphic->rectTransform();
    Canvas* canvas = graphic->GetCanvas();
    if (!rt || !canvas) return false;
    Vector3 origin, dir, hit;
    canvas->ScreenRay(screenPoint, origin, dir);
    if (!RectHolds(*rt, rt->LocalToWorldMatrix(), origin, dir, hit)) return false;
    if (!CanvasGroup::AllowsRaycasts(graphic->gameObject())) return false;
    for (const GameObject* o = graphic->gameObject(); o; o = o->Parent())
        for (const auto& c : o->Components()) {
            if (c->IsGone() || !c->IsEnabled()) continue;
            if (auto* m = dynamic_cast<const RectMask2D*>(c.get())) {
                Rect r = m->ScreenRect();
                if (!(screenPoint.x >= r.XMin() && screenPoint.x <= r.XMax() && screenPoint.y >= r.YMin() && screenPoint.y <= r.YMax()))
                    return false;
            }
            if (auto* f = dynamic_cast<const RaycastFilter*>(c.get()); f && !f->IsRaycastLocationValid(screenPoint)) return false;
        }
    return true;
}

}  // namespace engine
