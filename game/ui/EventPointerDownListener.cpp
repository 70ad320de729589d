/*
 * Passes a press to onPointerDown as it arrives, without the multi-touch check clicks get.
 */
#include "ui/EventPointerDownListener.h"

#include "engine/resources/ComponentRegistry.h"

void EventPointerDownListener::OnPointerDown(engine::PointerEventData& data) {
    Fire(onPointerDown, data);
}

KIVO_REGISTER_COMPONENT(EventPointerDownListener, "EventPointerDownListener") {}
