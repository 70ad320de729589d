/*
 * Collects layout roots during a frame and rebuilds them together from a render hook.
 * MarkLayoutForRebuild finds the root and queues it once; PerformUpdate orders the roots by depth
 * and passes each to ForceRebuildLayoutImmediate, which settles widths before heights. gRebuilding
 * and gCurrentRoot decide whether a mark raised during a pass is ignored or held in gNextFrame.
 * This state is shared by the whole file without locking, so calls belong on one thread.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TypeCache.h"

namespace engine {

namespace {

// Handles rather than pointers, because a root may be destroyed between its mark and the rebuild;
// PerformUpdate skips those that resolve to null.
std::vector<Handle<RectTransform>> gQueue;
std::vector<Handle<RectTransform>> gNextFrame;
bool gRebuilding = false;
RectTransform* gCurrentRoot = nullptr;
int gHookTokens = 0;

// Copies live inside the runtime's render hook; when that runtime goes, the hook must be added again.
struct HookToken {
    HookToken() { ++gHookTokens; }
    // Copies must count too, since each copy's destructor subtracts one.
    HookToken(const HookToken&) { ++gHookTokens; }
    HookToken& operator=(const HookToken&) = default;
    ~HookToken() { --gHookTokens; }
};

bool Usable(const GameObject* o) { return o && !o->IsGone() && o->ActiveInHierarchy(); }

// Checks only the component's own enabled flag; callers test the object itself with Usable first.
template <typename T>
std::vector<T*> Active(const GameObject* o) {
    std::vector<T*> out;
    const auto& comps = o->Components();
    for (size_t i = 1; i < comps.size(); ++i) {  // [0] is the transform
        Component* c = comps[i].get();
        if (c->IsGone() || !c->IsEnabled()) continue;
        if (auto* t = TypeCache<T>::As(c)) out.push_back(t);
    }
    return out;
}

bool HasLayoutGroup(const GameObject* o) {
    if (!Usable(o)) return false;
    for (auto* c : Active<LayoutController>(o))
        if (c->IsLayoutGroup()) return true;
    return false;
}

void Calculate(RectTransform* rect, bool horizontal) {
    GameObject* o = rect->gameObject();
    if (!Usable(o)) return;
    auto items = Active<LayoutItem>(o);
    // An object with neither items nor a group ends the descent. Layouts below it are roots of
    // their own, because the climb in MarkLayoutForRebuild stops at such an object too.
    if (items.empty() && !HasLayoutGroup(o)) return;
    for (size_t i = 0; i < o->ChildCount(); ++i)
        if (auto* child = TypeCache<RectTransform>::As(o->Child(i)->transform())) Calculate(child, horizontal);
    // Runs after the children, so a group can add up sizes that are already current.
    for (auto* item : items) horizontal ? item->CalculateLayoutInputHorizontal() : item->CalculateLayoutInputVertical();
}

void Control(RectTransform* rect, bool horizontal) {
    GameObject* o = rect->gameObject();
    if (!Usable(o)) return;
    auto controllers = Active<LayoutController>(o);
    if (controllers.empty()) return;
    // Self-controllers first: a fitted size must be known before the children are placed in it.
    std::stable_partition(controllers.begin(), controllers.end(), [](LayoutController* c) { return c->IsSelfController(); });
    for (auto* c : controllers) horizontal ? c->SetLayoutHorizontal() : c->SetLayoutVertical();
    for (size_t i = 0; i < o->ChildCount(); ++i)
        if (auto* child = TypeCache<RectTransform>::As(o->Child(i)->transform())) Control(child, horizontal);
}

}  // namespace

void LayoutRebuilder::EnsureHook() {
    if (gHookTokens > 0) return;
    Runtime* rt = Runtime::Current();
    if (!rt) return;
    // The local token counts only until this function returns; the copy captured by the hook keeps
    // the count above zero for as long as the hook exists.
    HookToken token;
    rt->AddRenderHook([token]() { LayoutRebuilder::PerformUpdate(); });
}

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform* rect) {
    if (!rect || !Usable(rect->gameObject())) return;
    RectTransform* root = rect;
    // Stops at the first parent without an active layout group, even if another group sits higher
    // up.
    while (RectTransform* parent = root->ParentRect()) {
        if (!HasLayoutGroup(parent->gameObject())) break;
        root = parent;
    }
    // With no group above and no controller of its own, the rect has nothing to lay out.
    if (root == rect && Active<LayoutController>(rect->gameObject()).empty()) return;
    // Sizes set by the pass itself come back as marks of the same root: that pass already covers them.
    if (gRebuilding && root == gCurrentRoot) return;
    // Marks for other roots during a pass wait in gNextFrame, so layouts that keep marking each
    // other cannot loop within one frame.
    auto& queue = gRebuilding ? gNextFrame : gQueue;
    for (const auto& h : queue)
        if (h.Get() == root) return;
    queue.emplace_back(root);
    EnsureHook();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
    if (!rect) return;
    // Saved and restored so that a rebuild started from inside another leaves the outer pass's
    // state intact.
    bool was = gRebuilding;
    RectTransform* previousRoot = gCurrentRoot;
    gRebuilding = true;
    gCurrentRoot = rect;
    // Widths are applied before heights are calculated, because a height may depend on the final
    // width, as with wrapped text.
    Calculate(rect, true);
    Control(rect, true);
    Calculate(rect, false);
    Control(rect, false);
    gRebuilding = was;
    gCurrentRoot = previousRoot;
}

void LayoutRebuilder::PerformUpdate() {
    if (gRebuilding) return;
    auto queue = std::move(gQueue);
    // A moved-from vector has an unspecified content, so it is emptied explicitly.
    gQueue.clear();
    // Parents first, so a nested layout sees its final size.
    auto depth = [](RectTransform* r) {
        int d = 0;
        for (Transform* t = r; t; t = t->Parent()) ++d;
        return d;
    };
    std::vector<RectTransform*> roots;
    for (const auto& h : queue)
        if (RectTransform* r = h.Get()) roots.push_back(r);
    // The sort is stable, so roots at equal depth keep the order in which they were marked.
    std::stable_sort(roots.begin(), roots.end(), [&](RectTransform* a, RectTransform* b) { return depth(a) < depth(b); });
    for (RectTransform* r : roots) ForceRebuildLayoutImmediate(r);
    // Overwriting gQueue loses nothing, since marks raised during the passes went to gNextFrame.
    gQueue = std::move(gNextFrame);
    gNextFrame.clear();
}

bool LayoutRebuilder::IsRebuilding() { return gRebuilding; }

size_t LayoutRebuilder::PendingCount() { return gQueue.size(); }

}  // namespace engine
