/*
 * Passes selection to onSelect, with base event data rather than pointer data.
 */
#include "ui/EventSelectListener.h"

#include "engine/resources/ComponentRegistry.h"

void EventSelectListener::OnSelect(engine::BaseEventData& data) {
    Fire(onSelect, data);
}

KIVO_REGISTER_COMPONENT(EventSelectListener, "EventSelectListener") {}
