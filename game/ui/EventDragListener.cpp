/*
 * Passes drag events to onDrag together with the listener's object.
 */
#include "ui/EventDragListener.h"

#include "engine/resources/ComponentRegistry.h"

void EventDragListener::OnDrag(engine::PointerEventData& data) {
    Fire(onDrag, data);
}

KIVO_REGISTER_COMPONENT(EventDragListener, "EventDragListener") {}
