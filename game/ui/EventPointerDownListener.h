#pragma once

#include "ui/EventListener.h"

/// Hands the PointerDown event of its object to one callback.
class EventPointerDownListener : public EventListener<EventPointerDownListener>, public engine::IPointerDownHandler {
public:
    void OnPointerDown(engine::PointerEventData& data) override;

    VoidPointerDelegate onPointerDown;
};
