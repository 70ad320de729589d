/*
 * Walks a canvas tree depth-first with one mutable state that is updated on entering a node and
 * restored on leaving it. Walk seeds the state with the parent's matrix and the groups above the
 * root, then WalkNode recurses. Each node folds in its own components before its graphic is
 * visited, and its children inherit the result.
 */
#include "engine/ui/CanvasWalker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RaycastFilter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/TypeCache.h"

namespace engine {

namespace {

Rect Intersect(Rect a, Rect b) {
    float x0 = std::max(a.XMin(), b.XMin()), y0 = std::max(a.YMin(), b.YMin());
    float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
    // Rects that do not overlap give zero width or height, not a negative size.
    return Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
}

void ApplyGroup(CanvasNodeState& state, const CanvasGroup* g) {
    if (g->IgnoreParentGroups()) {
        // Replaces what was inherited instead of combining with it, which starts a fresh chain.
        state.alpha = g->Alpha();
        state.raycastsAllowed = g->BlocksRaycasts();
        state.interactable = g->Interactable();
    } else {
        state.alpha *= g->Alpha();
        state.raycastsAllowed = state.raycastsAllowed && g->BlocksRaycasts();
        state.interactable = state.interactable && g->Interactable();
    }
}

bool ClipHolds(Rect r, Vector2 p) { return p.x >= r.XMin() && p.x <= r.XMax() && p.y >= r.YMin() && p.y <= r.YMax(); }

void WalkNode(GameObject* o, CanvasNodeState& state, const CanvasWalker::Visit& visit, const std::optional<Vector2>& prune) {
    if (!o->ActiveInHierarchy()) return;
    // Save the inherited values by hand: copying the filter list at every node would cost an allocation.
    Matrix4x4 savedMatrix = state.localToWorld;
    float savedAlpha = state.alpha;
    bool savedRaycasts = state.raycastsAllowed, savedInteractable = state.interactable, savedClipped = state.clipped;
    Rect savedClip = state.clip;
    size_t savedFilters = state.filters.size();
    // Parent matrix first, then local, so the node's own transform is applied to a point before
    // its ancestors'.
    state.localToWorld = state.localToWorld * o->transform()->LocalMatrix();
    Graphic* graphic = nullptr;
    const auto& comps = o->Components();
    for (size_t i = 1; i < comps.size(); ++i) {  // [0] is the transform
        Component* comp = comps[i].get();
        if (comp->IsGone() || !comp->IsEnabled()) continue;
        if (auto* g = TypeCache<CanvasGroup>::As(comp)) {
            ApplyGroup(state, g);
        } else if (auto* m = TypeCache<RectMask2D>::As(comp)) {
            Rect r = m->ScreenRect();
            // The first mask sets the clip and deeper ones can only narrow it.
            state.clip = state.clipped ? Intersect(state.clip, r) : r;
            state.clipped = true;
        }
        // Tested outside the chain above, so a component that is also a group or mask still
        // registers as a filter.
        if (auto* f = TypeCache<RaycastFilter>::As(comp)) state.filters.push_back(f);
        if (!graphic) graphic = TypeCache<Graphic>::As(comp);
    }
    // Pruning skips the node's graphic and children but still falls through to the restore below,
    // which siblings depend on.
    if (!(prune && state.clipped && !ClipHolds(state.clip, *prune))) {
        // Visited after the component loop, so a group or mask listed behind the graphic still
        // affects it.
        if (graphic) visit(*graphic, state);
        for (size_t i = 0; i < o->ChildCount(); ++i) WalkNode(o->Child(i), state, visit, prune);
    }
    state.localToWorld = savedMatrix;
    state.alpha = savedAlpha;
    state.raycastsAllowed = savedRaycasts;
    state.interactable = savedInteractable;
    state.clipped = savedClipped;
    state.clip = savedClip;
    // Filters are only appended, so cutting back to the saved length removes exactly those of this
    // node and its subtree.
    state.filters.resize(savedFilters);
}

}  // namespace

void CanvasWalker::Walk(GameObject* root, const Visit& visit, std::optional<Vector2> prunePoint) {
    if (!root) return;
    CanvasNodeState state;
    if (Transform* parent = root->transform()->Parent()) state.localToWorld = parent->LocalToWorldMatrix();
    // Groups and masks above the root still count.
    std::vector<GameObject*> above;
    for (GameObject* p = root->Parent(); p; p = p->Parent()) above.push_back(p);
    // Outermost first, because a group that ignores its parents must override them: 0.5 above an
    // ignoring 0.8 gives 0.8, while the reverse order would give 0.4.
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
        for (auto* g : (*it)->GetComponents<CanvasGroup>())
            if (g->IsEnabled()) ApplyGroup(state, g);
    }
    WalkNode(root, state, visit, prunePoint);
}

}  // namespace engine
