/*
 * Turns pointer clicks on an object into a call to the stored m_ClickCB. Get supplies the
 * component and DoDestroy schedules its removal.
 */
#include "ui/UIClickMaskTarget.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/resources/ComponentRegistry.h"

UIClickMaskTarget* UIClickMaskTarget::Get(engine::GameObject* go) {
    if (!go) return nullptr;
    auto* catcher = go->GetComponent<UIClickMaskTarget>();
    // A catcher already awaiting destruction would soon vanish, so a new one is added instead.
    return catcher && !catcher->IsDestroyPending() ? catcher : go->AddComponent<UIClickMaskTarget>();
}

void UIClickMaskTarget::DoDestroy(engine::GameObject* go) {
    if (!go) return;
    if (auto* catcher = go->GetComponent<UIClickMaskTarget>()) engine::GameObject::Destroy(catcher);
}

void UIClickMaskTarget::OnPointerClick(engine::PointerEventData&) {
    // Clicks are ignored while several fingers are down.
    if (engine::Input::TouchCount() > 1) return;
    if (m_ClickCB) m_ClickCB();
}

KIVO_REGISTER_COMPONENT(UIClickMaskTarget, "UIClickMaskTarget") {}
