#pragma once

#include "ui/EventListener.h"

/// Hands the Select event of its object to one callback.
class EventSelectListener : public EventListener<EventSelectListener>, public engine::ISelectHandler {
public:
    void OnSelect(engine::BaseEventData& data) override;

    VoidBaseDelegate onSelect;
};
