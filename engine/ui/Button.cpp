/*
 * Funnels left clicks and submit events into Press, which fires onClick only while the button is
 * active and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"

namespace engine {

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button == PointerEventData::InputButton::Left) Press();
}

void Button::OnSubmit(BaseEventData&) { Press(); }

}  // namespace engine
