/*
 * Resizes a rect transform by blending two size deltas. The rect is cached on first use; without
 * one, reads give a default vector and writes do nothing. Begin uses the given tween only to reach
 * its object, and the run may belong to another tween there.
 */
#include "ui/UITweenWidthHeight.h"

#include "ui/TweenRegistration.h"

engine::RectTransform* UITweenWidthHeight::cachedRect() {
    if (!mRectTransform.Get() && gameObject())
        mRectTransform = dynamic_cast<engine::RectTransform*>(gameObject()->transform());
    return mRectTransform.Get();
}

engine::Vector2 UITweenWidthHeight::value() {
    auto* rt = cachedRect();
    return rt ? rt->SizeDelta() : engine::Vector2();
}

void UITweenWidthHeight::value(engine::Vector2 size) {
    if (auto* rt = cachedRect()) rt->SetSizeDelta(size);
}

void UITweenWidthHeight::OnUpdate(float factor, bool) { value(from * (1.0f - factor) + to * factor); }

UITweenWidthHeight* UITweenWidthHeight::Begin(UITweenWidthHeight* widget, float duration, engine::Vector2 size) {
    if (!widget) return nullptr;
    // Read before the base Begin, which for a duration of 0 or less already writes the end value
    // the tween held before.
    engine::Vector2 current = widget->value();
    auto* comp = UITweenerBase::Begin<UITweenWidthHeight>(widget->gameObject(), duration);
    comp->from = current;
    comp->to = size;
    comp->EndBegin(duration);
    return comp;
}

KIVO_REGISTER_COMPONENT(UITweenWidthHeight, "UITweenWidthHeight") {
    TweenRegistration::DescribeBase(type);
    type.Field("from", &UITweenWidthHeight::from)
        .Field("to", &UITweenWidthHeight::to);
}
