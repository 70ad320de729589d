#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "ui/UITweenerBase.h"

/// Tweens the volume of the object's sound source; the source plays only while it is audible.
class UITweenVolume : public UITweenerBase {
public:
    float from = 1.0f;
    float to = 1.0f;

    /// The driven source; without one the error is logged and the tween disables itself.
    engine::AudioSource* audioSource();
    float value();
    void value(float volume);

    static UITweenVolume* Begin(engine::GameObject* go, float duration, float targetVolume);

protected:
    void OnUpdate(float factor, bool isFinished) override;
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

private:
    engine::Handle<engine::AudioSource> mSource;
};
