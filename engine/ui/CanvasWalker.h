#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class GameObject;
class Graphic;
class RaycastFilter;

/// What a node inherits from above in a canvas: placement, group settings, clipping, filters.
struct CanvasNodeState {
    Matrix4x4 localToWorld;
    /// Product of the canvas-group alphas.
    float alpha = 1.0f;
    /// Every group above blocks raycasts (hits may land here).
    bool raycastsAllowed = true;
    /// Every group above is interactable.
    bool interactable = true;
    /// Screen-pixel clip of the RectMask2D ancestors (their intersection).
    bool clipped = false;
    Rect clip;
    /// Custom raycast filters on the node and its ancestors.
    std::vector<const RaycastFilter*> filters;
};

/// The depth-first pre-order walk of a canvas tree (later is in front), over active objects,
/// visiting every enabled graphic with what it inherits.
class CanvasWalker {
public:
    using Visit = std::function<void(Graphic& graphic, const CanvasNodeState& state)>;
    /// Walk from root. With a prune point, subtrees whose clip excludes that screen point are skipped.
    static void Walk(GameObject* root, const Visit& visit, std::optional<Vector2> prunePoint = std::nullopt);
};

}  // namespace engine
