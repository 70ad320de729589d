#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"
#include "ui/UITweenerBase.h"

/// Tweens the value of a slider on the object or below it.
class UITweenerSlider : public UITweenerBase {
public:
    float from = 0.0f;
    float to = 1.0f;

    engine::Slider* cachedSlider();
    float value();
    void value(float v);

    static UITweenerSlider* Begin(engine::GameObject* go, float duration, float to);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::Handle<engine::Slider> mSlider;
};
