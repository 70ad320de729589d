/*
 * Moves a shadow's effect distance from one offset to another. The shadow is looked up on first
 * use and kept in a handle; while none is found, each access searches again, reads give a default
 * vector and writes are dropped. Begin takes from out of the current distance and lets EndBegin
 * finish a run without length.
 */
#include "ui/UITweenShadowDistance.h"

#include "ui/Tools.h"
#include "ui/TweenRegistration.h"

engine::Shadow* UITweenShadowDistance::cachedShadow() {
    if (!mShadow.Get() && gameObject()) mShadow = Tools::GetEffectShadow(gameObject(), false);
    return mShadow.Get();
}

engine::Vector2 UITweenShadowDistance::value() {
    auto* shadow = cachedShadow();
    return shadow ? shadow->EffectDistance() : engine::Vector2();
}

void UITweenShadowDistance::value(engine::Vector2 distance) {
    if (auto* shadow = cachedShadow()) shadow->SetEffectDistance(distance);
}

void UITweenShadowDistance::OnUpdate(float factor, bool) { value(from * (1.0f - factor) + to * factor); }

UITweenShadowDistance* UITweenShadowDistance::Begin(engine::GameObject* go, float duration, engine::Vector2 target) {
    auto* comp = UITweenerBase::Begin<UITweenShadowDistance>(go, duration);
    if (!comp) return nullptr;
    comp->from = comp->value();
    comp->to = target;
    comp->EndBegin(duration);
    return comp;
}

KIVO_REGISTER_COMPONENT(UITweenShadowDistance, "UITweenShadowDistance") {
    TweenRegistration::DescribeBase(type);
    type.Field("from", &UITweenShadowDistance::from)
        .Field("to", &UITweenShadowDistance::to);
}
