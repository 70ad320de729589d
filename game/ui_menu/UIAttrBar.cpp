/*
 * Binds an attribute row's name and slider and moves the slider to new values. Create reuses a bar
 * already on the object and runs Init on it either way; SetSliderValue relies on the handles bound
 * there.
 */
#include "ui_menu/UIAttrBar.h"

UIAttrBar* UIAttrBar::Create(engine::RectTransform* node) {
    if (!node) return nullptr;
    engine::GameObject* go = node->gameObject();
    if (!go) return nullptr;
    auto* bar = go->GetComponent<UIAttrBar>();
    if (!bar) bar = go->AddComponent<UIAttrBar>();
    bar->Init();
    return bar;
}

void UIAttrBar::OnComponentInit() {
    mAttrName = engine::Handle<engine::Text>(GetChildCtrl<engine::Text>("tAttr_Name"));
    mSlider = engine::Handle<engine::Slider>(CheckTypeAndGetComp<engine::Slider>(pRectTransform(), "Slider_Attr"));
    if (engine::Slider* slider = mSlider.Get())
        mSliderAnim = engine::Handle<UITweenerSlider>(slider->gameObject()->GetComponent<UITweenerSlider>());
}

void UIAttrBar::SetSliderValue(int32_t value) {
    engine::Slider* slider = mSlider.Get();
    if (!slider) return;
    if (UITweenerSlider* tween = mSliderAnim.Get()) {
        // Starting from the present value avoids a jump in mid-animation: at 30 on the way to 50,
        // a call with 80 runs from 30 to 80.
        tween->from = slider->Value();
        tween->to = static_cast<float>(value);
        tween->ResetToBeginning();
        tween->PlayForward();
        return;
    }
    slider->SetValue(static_cast<float>(value));
}
