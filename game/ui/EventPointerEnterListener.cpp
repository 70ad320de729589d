/*
 * Passes a pointer's arrival to onPointerEnter, whether or not a press is held.
 */
#include "ui/EventPointerEnterListener.h"

#include "engine/resources/ComponentRegistry.h"

void EventPointerEnterListener::OnPointerEnter(engine::PointerEventData& data) {
    Fire(onPointerEnter, data);
}

KIVO_REGISTER_COMPONENT(EventPointerEnterListener, "EventPointerEnterListener") {}
