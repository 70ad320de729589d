/*
 * Passes the end of a drag to onEndDrag; an unset callback is skipped.
 */
#include "ui/EventEndDragListener.h"

#include "engine/resources/ComponentRegistry.h"

void EventEndDragListener::OnEndDrag(engine::PointerEventData& data) {
    Fire(onEndDrag, data);
}

KIVO_REGISTER_COMPONENT(EventEndDragListener, "EventEndDragListener") {}
