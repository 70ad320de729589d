#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/EventInterfaces.h"

/// The click catcher a guide mask puts on its target: tells the mask when the target was tapped.
class UIClickMaskTarget : public engine::Component, public engine::IPointerClickHandler {
public:
    /// The object's catcher, added when missing; none for no object.
    static UIClickMaskTarget* Get(engine::GameObject* go);
    /// Remove the object's catcher if it has one.
    static void DoDestroy(engine::GameObject* go);

    /// Dropped while more than one finger touches the screen.
    void OnPointerClick(engine::PointerEventData& data) override;

    std::function<void()> m_ClickCB;

protected:
    bool WantsFrameCallbacks() const override { return false; }
};
