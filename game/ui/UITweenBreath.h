#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

/// The idle breathing pulse of a button: its uniform scale goes from `from` to `to` and back, then
/// waits, on scaled time.
class UITweenBreath : public engine::Component {
public:
    float interval = 0.4f;
    float time = 0.4f;
    float from = 1.0f;
    float to = 1.1f;
    bool playOnAwake = false;

    /// Start pulsing (only when stopped; on an inactive object only the stop flag is cleared).
    void Play();
    /// Stop after the cycle in progress.
    void Stop() { m_ToStopSendBtnBreath = true; }
    /// Whether a stop was asked for (or it never played).
    bool IsStopped() const { return m_ToStopSendBtnBreath; }

    /// The object's breath, or none.
    static UITweenBreath* Get(engine::GameObject* go);
    /// Remove the object's breath and set its local scale to (1, 1, 0).
    static void DoDestroy(engine::GameObject* go);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Breathe();
    void SetScale(float s);

    bool m_IfPlayingOnDisable = false;
    engine::Handle<engine::Transform> m_Rect;
    bool m_ToStopSendBtnBreath = true;
};
