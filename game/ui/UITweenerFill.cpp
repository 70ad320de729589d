/*
 * Moves an image's fill amount in a straight line from one value to another. Begin reads the start
 * from the image and sets the end, then OnUpdate mixes the two by the factor and writes the result
 * through the same cached image.
 */
#include "ui/UITweenerFill.h"

#include "ui/TweenRegistration.h"

engine::Image* UITweenerFill::cachedImage() {
    if (!mImage.Get() && gameObject()) {
        auto* image = gameObject()->GetComponent<engine::Image>();
        mImage = image ? image : gameObject()->GetComponentInChildren<engine::Image>(true);
    }
    return mImage.Get();
}

float UITweenerFill::value() {
    auto* image = cachedImage();
    return image ? image->FillAmount() : 0.0f;
}

void UITweenerFill::value(float amount) {
    if (auto* image = cachedImage()) image->SetFillAmount(amount);
}

void UITweenerFill::OnUpdate(float factor, bool) { value(from * (1.0f - factor) + to * factor); }

// The start is read before EndBegin, so the tween takes off where the fill stands, or from 0 when
// there is no image.
UITweenerFill* UITweenerFill::Begin(engine::GameObject* go, float duration, float target) {
    auto* comp = UITweenerBase::Begin<UITweenerFill>(go, duration);
    if (!comp) return nullptr;
    comp->from = comp->value();
    comp->to = target;
    comp->EndBegin(duration);
    return comp;
}

KIVO_REGISTER_COMPONENT(UITweenerFill, "UITweenerFill") {
    TweenRegistration::DescribeBase(type);
    type.Field("from", &UITweenerFill::from)
        .Field("to", &UITweenerFill::to);
}
