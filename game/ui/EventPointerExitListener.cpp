/*
 * Passes a pointer's departure to onPointerExit, together with the object that was left.
 */
#include "ui/EventPointerExitListener.h"

#include "engine/resources/ComponentRegistry.h"

void EventPointerExitListener::OnPointerExit(engine::PointerEventData& data) {
    Fire(onPointerExit, data);
}

KIVO_REGISTER_COMPONENT(EventPointerExitListener, "EventPointerExitListener") {}
