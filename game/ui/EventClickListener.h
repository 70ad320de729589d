#pragma once

#include "ui/EventListener.h"

/// Hands the PointerClick event of its object to one callback.
class EventClickListener : public EventListener<EventClickListener>, public engine::IPointerClickHandler, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    void OnPointerClick(engine::PointerEventData& data) override;
    /// Registered so this object takes the press (and so the click) from its parents.
    void OnPointerDown(engine::PointerEventData&) override {}
    void OnPointerUp(engine::PointerEventData&) override {}

    VoidPointerDelegate onPointerClick;
};
