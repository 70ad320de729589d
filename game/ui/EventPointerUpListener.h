#pragma once

#include "ui/EventListener.h"

/// Hands the PointerUp event of its object to one callback.
class EventPointerUpListener : public EventListener<EventPointerUpListener>, public engine::IPointerUpHandler {
public:
    void OnPointerUp(engine::PointerEventData& data) override;

    VoidPointerDelegate onPointerUp;
};
