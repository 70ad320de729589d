/*
 * Drives a camera's orthographic size between two numbers, both 1 until set; the copy hooks load
 * from or to with what value() reports at that moment, so either end can come from the camera
 * itself.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "ui/UITweenerBase.h"

/// Tweens the orthographic size of the object's camera.
class UITweenOrthoSize : public UITweenerBase {
public:
    float from = 1.0f;
    float to = 1.0f;

    engine::Camera* cachedCamera();
    float value();
    void value(float size);

    static UITweenOrthoSize* Begin(engine::GameObject* go, float duration, float to);

protected:
    void OnUpdate(float factor, bool isFinished) override;
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

private:
    engine::Handle<engine::Camera> mCam;
};
