#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector2.h"
#include "engine/ui/BaseEventData.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {

/// The state of one pointer (the mouse, or one finger) as the event system tracks it.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left, Right, Middle };
    using BaseEventData::BaseEventData;

    /// -1 for the left mouse button, the finger id for touches.
    int pointerId = -1;
    InputButton button = InputButton::Left;
    /// Screen pixels from the bottom left.
    Vector2 position;
    /// Movement since the last frame.
    Vector2 delta;
    /// Where the press began.
    Vector2 pressPosition;
    Vector2 scrollDelta;
    /// Real time of the last click, and the count of quick successive clicks.
    double clickTime = 0.0;
    int clickCount = 0;
    /// A click will fire on release (cleared when a drag takes the pointer away).
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    /// The object the pointer is over (the first enter handler's object).
    Handle<GameObject> pointerEnter;
    /// The object that took the press (first pointer-down handler, else first click handler).
    Handle<GameObject> pointerPress;
    /// The object that was hit when the press began, handler or not.
    Handle<GameObject> rawPointerPress;
    /// The press object of the previous press.
    Handle<GameObject> lastPress;
    /// The object receiving drag events.
    Handle<GameObject> pointerDrag;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    /// Objects the pointer is inside, from the hit upwards.
    std::vector<Handle<GameObject>> hovered;

    /// Whether the pointer moved this frame.
    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0.0f; }
};

}  // namespace engine
