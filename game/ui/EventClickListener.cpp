/*
 * Passes a click to onPointerClick unless several fingers touch the screen.
 */
#include "ui/EventClickListener.h"

#include "engine/resources/ComponentRegistry.h"

void EventClickListener::OnPointerClick(engine::PointerEventData& data) {
    if (ClickAllowed()) Fire(onPointerClick, data);
}

KIVO_REGISTER_COMPONENT(EventClickListener, "EventClickListener") {}
