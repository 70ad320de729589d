#pragma once

#include "ui/EventListener.h"

/// Hands the BeginDrag event of its object to one callback.
class EventBeginDragListener : public EventListener<EventBeginDragListener>, public engine::IBeginDragHandler {
public:
    void OnBeginDrag(engine::PointerEventData& data) override;

    VoidPointerDelegate onBeginDrag;
};
