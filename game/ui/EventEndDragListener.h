#pragma once

#include "ui/EventListener.h"

/// Hands the EndDrag event of its object to one callback.
class EventEndDragListener : public EventListener<EventEndDragListener>, public engine::IEndDragHandler {
public:
    void OnEndDrag(engine::PointerEventData& data) override;

    VoidPointerDelegate onEndDrag;
};
