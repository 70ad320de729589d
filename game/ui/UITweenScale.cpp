/*
 * Scales an object between two vectors. OnUpdate blends them, and the setter writes the result to
 * the rect transform, or to the plain transform when the object has no rect transform. Axes set in
 * ignore keep the scale they have at each write.
 */
#include "ui/UITweenScale.h"

#include "ui/TweenRegistration.h"

engine::Transform* UITweenScale::cachedTransform() {
    if (!mRect.Get() && gameObject()) mRect = dynamic_cast<engine::RectTransform*>(gameObject()->transform());
    if (auto* rt = mRect.Get()) return rt;
    return transform();
}

engine::Vector3 UITweenScale::value() {
    auto* t = cachedTransform();
    return t ? t->LocalScale() : engine::Vector3::One();
}

void UITweenScale::value(engine::Vector3 scale) {
    if (auto* t = cachedTransform()) t->SetLocalScale(KeepAxes(t->LocalScale(), scale, ignore));
}

// The blend does not clamp the factor: 1.1 between 1 and 2 writes 2.1.
void UITweenScale::OnUpdate(float factor, bool) { value(from * (1.0f - factor) + to * factor); }

UITweenScale* UITweenScale::Begin(engine::GameObject* go, float duration, engine::Vector3 scale) {
    auto* comp = UITweenerBase::Begin<UITweenScale>(go, duration);
    if (!comp) return nullptr;
    comp->from = comp->value();
    comp->to = scale;
    comp->EndBegin(duration);
    return comp;
}

KIVO_REGISTER_COMPONENT(UITweenScale, "UITweenScale") {
    TweenRegistration::DescribeBase(type);
    type.Field("from", &UITweenScale::from)
        .Field("to", &UITweenScale::to)
        .Enum("ignore", &UITweenScale::ignore, {{"None", 0}, {"X", 1}, {"Y", 2}, {"Z", 4}});
}
