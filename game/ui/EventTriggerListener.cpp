/*
 * Routes the events of one object to separate callbacks. Each handler hands its data to Fire,
 * which adds the listener's object and skips a callback that is not set. The handlers share no
 * state, so setting or clearing one callback leaves the others as they were.
 */
#include "ui/EventTriggerListener.h"

#include "engine/resources/ComponentRegistry.h"

void EventTriggerListener::OnPointerEnter(engine::PointerEventData& data) { Fire(onPointerEnter, data); }

void EventTriggerListener::OnPointerExit(engine::PointerEventData& data) { Fire(onPointerExit, data); }

void EventTriggerListener::OnDrag(engine::PointerEventData& data) { Fire(onDrag, data); }

void EventTriggerListener::OnDrop(engine::PointerEventData& data) { Fire(onDrop, data); }

void EventTriggerListener::OnPointerDown(engine::PointerEventData& data) { Fire(onPointerDown, data); }

void EventTriggerListener::OnPointerUp(engine::PointerEventData& data) { Fire(onPointerUp, data); }

void EventTriggerListener::OnPointerClick(engine::PointerEventData& data) {
    // Clicks are the only event filtered here: with two fingers down the click is lost, though the
    // press and release callbacks still run.
    if (ClickAllowed()) Fire(onPointerClick, data);
}

void EventTriggerListener::OnSelect(engine::BaseEventData& data) { Fire(onSelect, data); }

void EventTriggerListener::OnDeselect(engine::BaseEventData& data) { Fire(onDeselect, data); }

void EventTriggerListener::OnScroll(engine::PointerEventData& data) { Fire(onScroll, data); }

// Movement carries axis data, so its callback has a different signature from the pointer and
// selection ones.
void EventTriggerListener::OnMove(engine::AxisEventData& data) { Fire(onMove, data); }

void EventTriggerListener::OnUpdateSelected(engine::BaseEventData& data) { Fire(onUpdateSelected, data); }

void EventTriggerListener::OnInitializePotentialDrag(engine::PointerEventData& data) { Fire(onInitializePotentialDrag, data); }

void EventTriggerListener::OnBeginDrag(engine::PointerEventData& data) { Fire(onBeginDrag, data); }

void EventTriggerListener::OnEndDrag(engine::PointerEventData& data) { Fire(onEndDrag, data); }

void EventTriggerListener::OnSubmit(engine::BaseEventData& data) { Fire(onSubmit, data); }

void EventTriggerListener::OnCancel(engine::BaseEventData& data) { Fire(onCancel, data); }

KIVO_REGISTER_COMPONENT(EventTriggerListener, "EventTriggerListener") {}
