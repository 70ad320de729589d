#pragma once

#include <map>

#include "engine/core/Component.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class EventSystem;

/// Turns the mouse, the touches and the submit and cancel keys into UI events, once per frame, driven
/// by the event system on the same object. Touches, when there are any, take the place of the mouse.
class StandaloneInputModule : public Component {
public:
    /// Process one frame of input from the Input module.
    void Process();
    /// Process one pointer directly (platform bridges and tests): its position and whether it went
    /// down or up this frame.
    void ProcessPointer(int pointerId, Vector2 position, bool pressed, bool released);
    /// The tracked state of a pointer, or nullptr.
    const PointerEventData* GetPointerData(int pointerId) const;

protected:
    bool WantsFrameCallbacks() const override { return false; }

private:
    PointerEventData& DataFor(int pointerId, Vector2 position, bool& created);
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool isTouch);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* current, BaseEventData& data);
    void SendUpdateToSelected();
    void SendSubmitAndCancel();
    EventSystem* System() const;

    std::map<int, PointerEventData> mPointers;
};

}  // namespace engine
