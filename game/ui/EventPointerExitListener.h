#pragma once

#include "ui/EventListener.h"

/// Hands the PointerExit event of its object to one callback.
class EventPointerExitListener : public EventListener<EventPointerExitListener>, public engine::IPointerExitHandler {
public:
    void OnPointerExit(engine::PointerEventData& data) override;

    VoidPointerDelegate onPointerExit;
};
