#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {

class BaseEventData;
class GameObject;
class PointerEventData;
class StandaloneInputModule;

/// The UI event system: the selected object, the drag threshold, the raycast over every canvas, and
/// one frame of input processing by the input module on the same object.
class EventSystem : public Component {
public:
    /// The event system enabled last, or nullptr.
    static EventSystem* Current();

    GameObject* CurrentSelectedGameObject() const { return mSelected.Get(); }
    /// Deselect the old object and select the new one (either may be none).
    void SetSelectedGameObject(GameObject* object, BaseEventData* data = nullptr);
    /// Pixels a pointer must move before a drag begins.
    int PixelDragThreshold() const { return mDragThreshold; }
    void SetPixelDragThreshold(int pixels) { mDragThreshold = pixels; }
    /// Hits over every canvas: higher canvas sorting order first, then frontmost first.
    void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) const;
    /// Whether the pointer (the mouse when -1) is over a UI object.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    /// Number of fingers on the screen.
    int TouchCount() const;
    /// Whether SetSelectedGameObject is running (selection changes made inside it are refused).
    bool AlreadySelecting() const { return mSelecting; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    Handle<GameObject> mSelected;
    int mDragThreshold = 10;
    bool mSelecting = false;
};

}  // namespace engine
