/*
 * Declares a camera tween whose reads, writes and setup all go through the same cached camera.
 */
#pragma once

#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "ui/UITweenerBase.h"

/// Tweens the field of view of the object's camera.
class UITweenFOV : public UITweenerBase {
public:
    float from = 45.0f;
    float to = 45.0f;

    engine::Camera* cachedCamera();
    float value();
    void value(float fov);

    static UITweenFOV* Begin(engine::GameObject* go, float duration, float to);

protected:
    void OnUpdate(float factor, bool isFinished) override;
    // Fetches the camera during setup; later calls would still find it on demand.
    void ChildInit() override { cachedCamera(); }

private:
    engine::Handle<engine::Camera> mCam;
};
