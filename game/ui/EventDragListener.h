#pragma once

#include "ui/EventListener.h"

/// Hands the Drag event of its object to one callback.
class EventDragListener : public EventListener<EventDragListener>, public engine::IDragHandler {
public:
    void OnDrag(engine::PointerEventData& data) override;

    VoidPointerDelegate onDrag;
};
