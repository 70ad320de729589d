/*
 * Moves a slider's value in a straight line from one number to another. Begin takes the slider's
 * present value as the start, and OnUpdate writes each mixed value through the cached slider.
 */
#include "ui/UITweenerSlider.h"

#include "ui/TweenRegistration.h"

engine::Slider* UITweenerSlider::cachedSlider() {
    // The search is repeated on each call while the handle is empty.
    if (!mSlider.Get() && gameObject()) {
        auto* slider = gameObject()->GetComponent<engine::Slider>();
        mSlider = slider ? slider : gameObject()->GetComponentInChildren<engine::Slider>(true);
    }
    return mSlider.Get();
}

float UITweenerSlider::value() {
    auto* slider = cachedSlider();
    return slider ? slider->Value() : 0.0f;
}

void UITweenerSlider::value(float v) {
    if (auto* slider = cachedSlider()) slider->SetValue(v);
}

// With from 2, to 6 and factor 0.25 the slider gets 1.5 + 1.5 = 3.
void UITweenerSlider::OnUpdate(float factor, bool) { value(from * (1.0f - factor) + to * factor); }

UITweenerSlider* UITweenerSlider::Begin(engine::GameObject* go, float duration, float target) {
    auto* comp = UITweenerBase::Begin<UITweenerSlider>(go, duration);
    if (!comp) return nullptr;
    comp->from = comp->value();
    comp->to = target;
    comp->EndBegin(duration);
    return comp;
}

KIVO_REGISTER_COMPONENT(UITweenerSlider, "UITweenerSlider") {
    TweenRegistration::DescribeBase(type);
    type.Field("from", &UITweenerSlider::from).Field("to", &UITweenerSlider::to);
}
