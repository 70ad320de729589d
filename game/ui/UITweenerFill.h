#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "ui/UITweenerBase.h"

/// Tweens the fill amount of an image on the object or below it.
class UITweenerFill : public UITweenerBase {
public:
    float from = 0.0f;
    float to = 1.0f;

    engine::Image* cachedImage();
    float value();
    void value(float amount);

    static UITweenerFill* Begin(engine::GameObject* go, float duration, float to);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::Handle<engine::Image> mImage;
};
