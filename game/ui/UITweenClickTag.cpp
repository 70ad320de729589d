/*
 * Squashes a control on press and restores it on release with a single straight blend. Each event
 * replaces the running routine, so only the latest target counts.
 */
#include "ui/UITweenClickTag.h"

#include "engine/core/GameObject.h"
#include "ui/TweenRegistration.h"
#include "ui/UITweenPhase.h"

engine::Transform* UITweenClickTag::Rect() {
    if (!m_Rect.Get()) m_Rect = transform();
    return m_Rect.Get();
}

void UITweenClickTag::OnPointerDown(engine::PointerEventData&) {
    StopAllRoutines();
    StartRoutine(Press(toYScale));
}

void UITweenClickTag::OnPointerUp(engine::PointerEventData&) {
    StopAllRoutines();
    StartRoutine(Press(fromYScale));
}

void UITweenClickTag::OnDisable() {
    if (auto* rect = Rect()) rect->SetLocalScale({1.0f, fromYScale, 1.0f});
}

engine::Routine UITweenClickTag::Press(float yScale) {
    engine::Transform* rect = Rect();
    if (!rect) co_return;
    // Starting from the current scale keeps a release in mid-press smooth.
    const engine::Vector3 start = rect->LocalScale();
    // Only y is tweened to a setting; x and z are drawn to 1, so any other scale on them is lost.
    // Halfway from 1 to 0.9, y is 0.95.
    const engine::Vector3 target{1.0f, yScale, 1.0f};
    for (UITweenPhase phase(time);;) {
        float u = phase.Step();
        if (auto* r = Rect()) r->SetLocalScale(start + (target - start) * u);
        if (phase.Done()) break;
        co_await engine::WaitNextFrame{};
    }
}

KIVO_REGISTER_COMPONENT(UITweenClickTag, "UITweenClickTag") {
    type.Field("time", &UITweenClickTag::time)
        .Field("fromYScale", &UITweenClickTag::fromYScale)
        .Field("toYScale", &UITweenClickTag::toYScale);
}
