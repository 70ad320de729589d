/*
 * Scales a control to its pressed size and back, with a short wobble after each change. Both
 * pointer events run the same routine and differ only in target and wobble direction.
 */
#include "ui/UITweenClickScale.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "ui/TweenRegistration.h"
#include "ui/UITweenPhase.h"

namespace {
constexpr float kTwoPi = 6.2831855f;
}

void UITweenClickScale::Awake() { m_Rect = transform(); }

engine::Transform* UITweenClickScale::Rect() {
    if (!m_Rect.Get()) m_Rect = transform();
    return m_Rect.Get();
}

void UITweenClickScale::OnPointerDown(engine::PointerEventData&) {
    StopAllRoutines();
    StartRoutine(Press(to, -1.0f));
}

void UITweenClickScale::OnPointerUp(engine::PointerEventData&) {
    StopAllRoutines();
    StartRoutine(Press(from, 1.0f));
}

void UITweenClickScale::OnDisable() {
    // Puts back the resting scale, so a control disabled while pressed does not come back
    // shrunken.
    if (auto* rect = Rect()) rect->SetLocalScale(from);
}

engine::Routine UITweenClickScale::Press(engine::Vector3 target, float wobbleSign) {
    engine::Transform* rect = Rect();
    if (!rect) co_return;
    const engine::Vector3 start = rect->LocalScale();
    // The first fifth of the time moves straight to the target from the current scale, so a quick
    // release does not jump.
    for (UITweenPhase phase(time * 0.2f);;) {
        float u = phase.Step();
        if (auto* r = Rect()) r->SetLocalScale(start + (target - start) * u);
        if (phase.Done()) break;
        co_await engine::WaitNextFrame{};
    }
    for (UITweenPhase phase(time * 0.8f);;) {
        float u = phase.Step();
        // One full sine turn that fades out, zero at u = 0 and u = 1, so it starts and ends on the
        // target. At u = 0.25 a press gives -0.06 * 0.75 = -0.045, taking x from 0.98 to 0.935.
        float wobble = wobbleSign * 0.06f * std::sin(kTwoPi * u) * (1.0f - u);
        if (auto* r = Rect()) r->SetLocalScale(target + engine::Vector3(wobble, wobble, wobble));
        if (phase.Done()) break;
        co_await engine::WaitNextFrame{};
    }
}

KIVO_REGISTER_COMPONENT(UITweenClickScale, "UITweenClickScale") {
    type.Field("time", &UITweenClickScale::time)
        .Field("from", &UITweenClickScale::from)
        .Field("to", &UITweenClickScale::to);
}
