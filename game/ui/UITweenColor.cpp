/*
 * Blends a graphic's colour channel by channel, alpha included. The getter, the setter and Begin
 * share one lookup, which repeats while no graphic is held.
 */
#include "ui/UITweenColor.h"

#include "ui/TweenRegistration.h"

#include "engine/math/Mathf.h"

engine::Graphic* UITweenColor::cachedImage() {
    if (!mImage.Get() && gameObject()) {
        auto* graphic = gameObject()->GetComponent<engine::Graphic>();
        // A graphic on the object itself wins; children, inactive ones included, are searched only
        // without one.
        mImage = graphic ? graphic : gameObject()->GetComponentInChildren<engine::Graphic>(true);
    }
    return mImage.Get();
}

engine::Color UITweenColor::value() {
    auto* graphic = cachedImage();
    return graphic ? graphic->GetColor() : engine::Color::White();
}

void UITweenColor::value(engine::Color c) {
    if (auto* graphic = cachedImage()) graphic->SetColor(c);
}

void UITweenColor::OnUpdate(float factor, bool) {
    // A factor outside 0 to 1, such as 1.1 from an overshooting curve, is held at the nearer end.
    float t = engine::Mathf::Clamp01(factor);
    value(engine::Color(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                        from.a + (to.a - from.a) * t));
}

UITweenColor* UITweenColor::Begin(engine::GameObject* go, float duration, engine::Color color) {
    auto* comp = UITweenerBase::Begin<UITweenColor>(go, duration);
    if (!comp) return nullptr;
    // Starting from the colour shown now avoids a jump; without a graphic this is white.
    comp->from = comp->value();
    comp->to = color;
    comp->EndBegin(duration);
    return comp;
}

KIVO_REGISTER_COMPONENT(UITweenColor, "UITweenColor") {
    TweenRegistration::DescribeBase(type);
    type.Field("from", &UITweenColor::from)
        .Field("to", &UITweenColor::to);
}
