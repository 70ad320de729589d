/*
 * Nudges a control on press and brings it back on release, using one routine for both. Each
 * pointer event stops the running move and starts another from wherever the control is now.
 */
#include "ui/UITweenClickPosition.h"

#include "engine/core/GameObject.h"
#include "ui/TweenRegistration.h"
#include "ui/UITweenPhase.h"

void UITweenClickPosition::Awake() { Rect(); }

engine::RectTransform* UITweenClickPosition::Rect() {
    // A plain transform fails the cast and leaves the handle empty, so Move ends at once.
    if (!m_Rect.Get()) m_Rect = dynamic_cast<engine::RectTransform*>(transform());
    return m_Rect.Get();
}

void UITweenClickPosition::OnPointerDown(engine::PointerEventData&) {
    auto* rect = Rect();
    // Recorded only once, because a later press can arrive in mid-move, when the position is no
    // longer the resting one.
    if (rect && !m_WasSetOriginalPos) {
        m_OriginalPos = rect->AnchoredPosition();
        m_WasSetOriginalPos = true;
    }
    StopAllRoutines();
    StartRoutine(Move(offsetPos, false));
}

void UITweenClickPosition::OnPointerUp(engine::PointerEventData&) {
    StopAllRoutines();
    StartRoutine(Move(offsetPos * -1.0f, true));
}

void UITweenClickPosition::OnDisable() {
    if (auto* rect = Rect(); rect && m_WasSetOriginalPos) rect->SetAnchoredPosition(m_OriginalPos);
}

engine::Routine UITweenClickPosition::Move(engine::Vector2 firstOffset, bool release) {
    engine::RectTransform* rect = Rect();
    if (!rect) co_return;
    engine::Vector2 a = rect->AnchoredPosition();
    engine::Vector2 b = a + firstOffset;
    for (int step = 0; step < 2; ++step) {
        for (UITweenPhase phase(time * 0.5f);;) {
            float u = phase.Step();
            if (auto* r = Rect()) r->SetAnchoredPosition(a + (b - a) * u);
            if (phase.Done()) break;
            co_await engine::WaitNextFrame{};
        }
        a = b;
        // With offset 25 and a resting y of 0, a press goes to 25 and settles at 25 - 10 = 15; a
        // release from there dips to -10 and ends at 0.
        b = release ? m_OriginalPos : b - offsetPos * 0.4f;
    }
}

KIVO_REGISTER_COMPONENT(UITweenClickPosition, "UITweenClickPosition") {
    type.Field("time", &UITweenClickPosition::time).Field("offsetPos", &UITweenClickPosition::offsetPos);
}
