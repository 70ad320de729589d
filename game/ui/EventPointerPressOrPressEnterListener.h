#pragma once

#include "ui/EventListener.h"

/// Calls back on pointer down, and on pointer enter while a press is held.
class EventPointerPressOrPressEnterListener : public EventListener<EventPointerPressOrPressEnterListener>,
                                              public engine::IPointerDownHandler,
                                              public engine::IPointerEnterHandler {
public:
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerEnter(engine::PointerEventData& data) override;

    VoidPointerDelegate onPointerPressOrPressEnter;
};
