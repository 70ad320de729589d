/*
 * Attaches a red-point badge to a UI node and shows, hides or labels it. Create gives back the
 * component already on the node or adds and initialises a new one, so repeated calls share one
 * badge. Labels and visibility are separate: setting a count does not show the point.
 */
#include "ui_menu/UIRedPointButton.h"

#include "engine/core/Log.h"

UIRedPointButton* UIRedPointButton::Create(engine::RectTransform* node) {
    if (!node || !node->gameObject()) return nullptr;
    engine::GameObject* go = node->gameObject();
    if (auto* badge = go->GetComponent<UIRedPointButton>()) return badge;
    auto* badge = go->AddComponent<UIRedPointButton>();
    badge->Init();
    return badge;
}

void UIRedPointButton::OnComponentInit() {
    engine::Image* point = CheckTypeAndGetComp<engine::Image>(pRectTransform(), REDPOINT_PATH);
    if (!point) {
        engine::Log::Error(std::string("red point no:") + REDPOINT_PATH);
        // Both handles stay empty here, so the later show, hide and text calls do nothing.
        return;
    }
    mRedPoint = engine::Handle<engine::Image>(point);
    engine::Transform* badge = point->gameObject()->transform();
    // The number is looked for on the badge's first child only; a badge without children can be
    // shown but carries no text.
    if (badge->ChildCount() > 0)
        mTxtNum = engine::Handle<engine::Text>(badge->GetChild(0)->gameObject()->GetComponent<engine::Text>());
}

void UIRedPointButton::ShowRedPoint() {
    if (engine::Image* point = mRedPoint.Get()) point->gameObject()->SetActive(true);
}

void UIRedPointButton::HideRedPoint() {
    if (engine::Image* point = mRedPoint.Get()) point->gameObject()->SetActive(false);
}

void UIRedPointButton::SetRedPointCount(uint32_t count) { SetText(std::to_string(count)); }

void UIRedPointButton::SetRedPointMark() { SetText("!"); }

void UIRedPointButton::SetText(const std::string& text) {
    if (!mRedPoint.Get()) return;
    if (engine::Text* number = mTxtNum.Get()) number->SetText(text);
}

bool UIRedPointButton::pIsRedPointShown() const {
    engine::Image* point = mRedPoint.Get();
    return point && point->gameObject()->ActiveSelf();
}
