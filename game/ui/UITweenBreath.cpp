/*
 * Pulses an object's scale with one looping routine that Play starts and a shared stop flag ends.
 * The flag is read only after a full cycle, so a stop lets the pulse run out. Disabling stores
 * whether it was pulsing, and enabling uses that to start again.
 */
#include "ui/UITweenBreath.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "ui/TweenRegistration.h"

void UITweenBreath::Awake() {
    m_Rect = transform();
    if (playOnAwake) Play();
}

void UITweenBreath::OnEnable() {
    if (m_IfPlayingOnDisable) Play();
}

void UITweenBreath::OnDisable() {
    // Store the state before raising the flag; the flag must be up, or Play would return early on
    // the next enable.
    m_IfPlayingOnDisable = !m_ToStopSendBtnBreath;
    m_ToStopSendBtnBreath = true;
}

void UITweenBreath::Play() {
    if (!m_ToStopSendBtnBreath) return;
    m_ToStopSendBtnBreath = false;
    if (!gameObject() || !gameObject()->ActiveInHierarchy()) return;
    // After a stop the old routine may still be finishing its cycle, and two of them would fight
    // over the scale.
    StopAllRoutines();
    StartRoutine(Breathe());
}

void UITweenBreath::SetScale(float s) {
    if (auto* rect = m_Rect.Get()) rect->SetLocalScale({s, s, s});
}

engine::Routine UITweenBreath::Breathe() {
    do {
        co_await engine::WaitForSeconds{interval};
        for (int phase = 0; phase < 2; ++phase) {
            const float a = phase == 0 ? from : to;
            const float b = phase == 0 ? to : from;
            const float span = time;
            float t = 0.0f;
            while (true) {
                // With the defaults, t = 0.1 of 0.4 gives 1 + 0.1 * 0.25 = 1.025. A zero time goes
                // straight to the end value without dividing.
                SetScale(a + (b - a) * (span > 0.0f ? engine::Mathf::Clamp01(t / span) : 1.0f));
                t += engine::Time::DeltaTime();
                // The loop can end short of b; the next phase writes it as its own start, and the
                // last phase is completed by the write of from below.
                if (t >= span) break;  // the next phase starts in this same frame
                co_await engine::WaitNextFrame{};
            }
        }
        // A stopped breath rests at its start scale.
        SetScale(from);
    } while (!m_ToStopSendBtnBreath);
}

UITweenBreath* UITweenBreath::Get(engine::GameObject* go) { return go ? go->GetComponent<UITweenBreath>() : nullptr; }

void UITweenBreath::DoDestroy(engine::GameObject* go) {
    if (!go) return;
    if (auto* breath = go->GetComponent<UITweenBreath>()) engine::GameObject::Destroy(breath);
    go->transform()->SetLocalScale({1.0f, 1.0f, 0.0f});
}

KIVO_REGISTER_COMPONENT(UITweenBreath, "UITweenBreath") {
    type.Field("interval", &UITweenBreath::interval)
        .Field("time", &UITweenBreath::time)
        .Field("from", &UITweenBreath::from)
        .Field("to", &UITweenBreath::to)
        .Field("playOnAwake", &UITweenBreath::playOnAwake);
}
