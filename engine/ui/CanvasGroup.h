#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

/// Settings shared by a subtree: alpha multiplies down, interactable ANDs, blocks-raycasts false lets
/// pointer hits through, and ignore-parent-groups starts a fresh chain.
class CanvasGroup : public Component {
public:
    float Alpha() const { return mAlpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return mInteractable; }
    void SetInteractable(bool on) { mInteractable = on; }
    bool BlocksRaycasts() const { return mBlocksRaycasts; }
    void SetBlocksRaycasts(bool on) { mBlocksRaycasts = on; }
    bool IgnoreParentGroups() const { return mIgnoreParentGroups; }
    void SetIgnoreParentGroups(bool on) { mIgnoreParentGroups = on; }

    /// The product of the group alphas over the object and its ancestors.
    static float EffectiveAlpha(const GameObject* object);
    /// Whether every group over the object allows interaction.
    static bool AllowsInteraction(const GameObject* object);
    /// Whether every group over the object blocks raycasts (so hits may land there).
    static bool AllowsRaycasts(const GameObject* object);

protected:
    bool WantsFrameCallbacks() const override { return false; }

private:
    float mAlpha = 1.0f;
    bool mInteractable = true;
    bool mBlocksRaycasts = true;
    bool mIgnoreParentGroups = false;
};

}  // namespace engine
