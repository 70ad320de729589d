/*
 * Passes a release to onPointerUp, with no check on the finger count.
 */
#include "ui/EventPointerUpListener.h"

#include "engine/resources/ComponentRegistry.h"

void EventPointerUpListener::OnPointerUp(engine::PointerEventData& data) {
    Fire(onPointerUp, data);
}

KIVO_REGISTER_COMPONENT(EventPointerUpListener, "EventPointerUpListener") {}
