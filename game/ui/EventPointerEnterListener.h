#pragma once

#include "ui/EventListener.h"

/// Hands the PointerEnter event of its object to one callback.
class EventPointerEnterListener : public EventListener<EventPointerEnterListener>, public engine::IPointerEnterHandler {
public:
    void OnPointerEnter(engine::PointerEventData& data) override;

    VoidPointerDelegate onPointerEnter;
};
