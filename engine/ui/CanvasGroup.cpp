/*
 * Combines the group settings that apply to an object by climbing from it through its ancestors.
 * The three static queries share EachGroup and differ only in how they fold the values; without
 * groups they give 1 or true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) { mAlpha = Mathf::Clamp01(alpha); }

namespace {

// Visit the enabled groups from the object upwards, stopping after one that ignores its parents.
template <typename F>
void EachGroup(const GameObject* object, F&& visit) {
    for (const GameObject* o = object; o; o = o->Parent()) {
        bool stop = false;
        for (auto* g : o->GetComponents<CanvasGroup>()) {
            if (!g->IsEnabled()) continue;
            visit(g);
            // Remembered instead of returning at once, so other groups on the same object still
            // count.
            stop = stop || g->IgnoreParentGroups();
        }
        if (stop) return;
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
    float a = 1.0f;
    // Nested alphas of 0.5 and 0.5 give 0.25.
    EachGroup(object, [&](const CanvasGroup* g) { a *= g->Alpha(); });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool ok = true;
    EachGroup(object, [&](const CanvasGroup* g) { ok = ok && g->Interactable(); });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool ok = true;
    EachGroup(object, [&](const CanvasGroup* g) { ok = ok && g->BlocksRaycasts(); });
    return ok;
}

}  // namespace engine
