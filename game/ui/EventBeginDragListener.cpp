/*
 * Passes the start of a drag to onBeginDrag through the shared Fire.
 */
#include "ui/EventBeginDragListener.h"

#include "engine/resources/ComponentRegistry.h"

void EventBeginDragListener::OnBeginDrag(engine::PointerEventData& data) {
    Fire(onBeginDrag, data);
}

KIVO_REGISTER_COMPONENT(EventBeginDragListener, "EventBeginDragListener") {}
