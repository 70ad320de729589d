#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Graphic;
class GraphicRaycaster;

/// One graphic under a screen point.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    GraphicRaycaster* module = nullptr;
    /// Position in the canvas's draw order (higher is in front).
    int depth = 0;
    /// Sorting order of the root canvas.
    int sortingOrder = 0;
    Vector2 screenPosition;
    Vector3 worldPosition;
};

/// Finds the graphics of its canvas under a screen point: active, enabled raycast targets whose rect holds
/// the point and that pass every canvas group, RectMask2D and custom filter on them and above them.
/// Alpha does not matter.
class GraphicRaycaster : public Component {
public:
    /// Append the hits, frontmost first.
    void Raycast(Vector2 screenPoint, std::vector<RaycastResult>& results);
    /// The frontmost hit's object, or nullptr.
    GameObject* RaycastTop(Vector2 screenPoint);
    /// Every enabled raycaster, in the order they were enabled.
    static const std::vector<GraphicRaycaster*>& All();
    /// Whether the point hits this one graphic (its rect and every filter above it).
    static bool HitsGraphic(const Graphic* graphic, Vector2 screenPoint);

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace engine
