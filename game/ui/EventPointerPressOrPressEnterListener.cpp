#include "ui/EventPointerPressOrPressEnterListener.h"

#include "engine/resources/ComponentRegistry.h"

void EventPointerPressOrPressEnterListener::OnPointerDown(engine::PointerEventData& data) {
    Fire(onPointerPressOrPressEnter, data);
}

void EventPointerPressOrPressEnterListener::OnPointerEnter(engine::PointerEventData& data) {
    // A finger that went down elsewhere and slides onto this object.
    if (data.pointerPress.Get()) Fire(onPointerPressOrPressEnter, data);
}

KIVO_REGISTER_COMPONENT(EventPointerPressOrPressEnterListener, "EventPointerPressOrPressEnterListener") {}
