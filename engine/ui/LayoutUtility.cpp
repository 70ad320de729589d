/*
 * Works out the size an object asks for by combining the answers of its active LayoutItem
 * components. Nothing is calculated here, so a group's totals are only as fresh as its last
 * calculation pass.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutItem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TypeCache.h"

namespace engine {

namespace {

template <typename F>
float Property(const RectTransform* rect, float fallback, F&& get) {
    if (!rect || !rect->gameObject()) return fallback;
    float value = fallback;
    int priority = -1000000;
    for (const auto& c : rect->gameObject()->Components()) {
        if (c->IsGone() || !c->IsActiveAndEnabled()) continue;
        auto* item = TypeCache<LayoutItem>::As(c.get());
        if (!item) continue;
        float v = get(*item);
        // Skipped before the priority is read, so an item without an opinion blocks nobody: -1 at
        // priority 1 and 40 at priority 0 give 40.
        if (v < 0.0f) continue;
        int p = item->LayoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority && v > value) {
            // Equal priorities take the larger value, so 30 and 50 give 50 in either order.
            value = v;
        }
    }
    return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(rect, 0.0f, [](const LayoutItem& i) { return i.MinWidth(); })
                     : Property(rect, 0.0f, [](const LayoutItem& i) { return i.MinHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    // The minimum is folded in per item, so an item with only a minimum of 80 at priority 1 beats
    // a preferred 200 at priority 0.
    float pref = axis == 0 ? Property(rect, 0.0f, [](const LayoutItem& i) { return std::max(i.MinWidth(), i.PreferredWidth()); })
                           : Property(rect, 0.0f, [](const LayoutItem& i) { return std::max(i.MinHeight(), i.PreferredHeight()); });
    // The winning minimum may come from a different component, so it is applied once more.
    return std::max(pref, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? Property(rect, 0.0f, [](const LayoutItem& i) { return i.FlexibleWidth(); })
                     : Property(rect, 0.0f, [](const LayoutItem& i) { return i.FlexibleHeight(); });
}

bool LayoutUtility::IgnoresLayout(const RectTransform* rect) {
    if (!rect || !rect->gameObject()) return true;
    for (const auto& c : rect->gameObject()->Components()) {
        if (c->IsGone() || !c->IsActiveAndEnabled()) continue;
        // One ignoring item is enough, whatever its priority.
        if (auto* item = TypeCache<LayoutItem>::As(c.get()); item && item->IgnoreLayout()) return true;
    }
    return false;
}

}  // namespace engine
