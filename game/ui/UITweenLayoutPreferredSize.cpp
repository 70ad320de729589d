/*
 * Resizes an object within its layout by blending the preferred width and height together. Begin
 * takes the current size as the start, and each update writes a new size through the cached layout
 * element.
 */
#include "ui/UITweenLayoutPreferredSize.h"

#include "ui/TweenRegistration.h"

engine::LayoutElement* UITweenLayoutPreferredSize::cachedLayout() {
    // Searched again on each call while the handle is empty, so an element added later is still
    // picked up.
    if (!mLayout.Get() && gameObject()) mLayout = gameObject()->GetComponent<engine::LayoutElement>();
    return mLayout.Get();
}

engine::Vector2 UITweenLayoutPreferredSize::value() {
    auto* layout = cachedLayout();
    return layout ? engine::Vector2(layout->PreferredWidth(), layout->PreferredHeight()) : engine::Vector2();
}

void UITweenLayoutPreferredSize::value(engine::Vector2 size) {
    if (auto* layout = cachedLayout()) {
        layout->SetPreferredWidth(size.x);
        layout->SetPreferredHeight(size.y);
    }
}

// Both axes share one unclamped factor: from (100, 40) to (200, 80), 0.25 gives (125, 50).
void UITweenLayoutPreferredSize::OnUpdate(float factor, bool) { value(from * (1.0f - factor) + to * factor); }

UITweenLayoutPreferredSize* UITweenLayoutPreferredSize::Begin(engine::GameObject* go, float duration,
                                                              engine::Vector2 size) {
    auto* comp = UITweenerBase::Begin<UITweenLayoutPreferredSize>(go, duration);
    if (!comp) return nullptr;
    // Without a layout element the start is (0, 0), and the writes that follow do nothing.
    comp->from = comp->value();
    comp->to = size;
    comp->EndBegin(duration);
    return comp;
}

KIVO_REGISTER_COMPONENT(UITweenLayoutPreferredSize, "UITweenLayoutPreferredSize") {
    TweenRegistration::DescribeBase(type);
    type.Field("from", &UITweenLayoutPreferredSize::from)
        .Field("to", &UITweenLayoutPreferredSize::to);
}
