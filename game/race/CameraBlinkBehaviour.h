#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Material;
}

/// On the flyover camera: starts the UI's black blink between two flyover shots and keeps its own fade
/// value, which nothing draws.
class CameraBlinkBehaviour : public engine::Component {
public:
    /// Ask the UI for a blink (fade in over startTime, 0.1 s closed, out over endTime) and restart the fade.
    void SetBlinkTime(float start, float startTime, float end, float endTime);
    /// No blink from now on.
    void SetNotBlink();

    /// Made from "BlinkShader" when the component first runs.
    std::shared_ptr<engine::Material> mMatBlink;
    float mAlpha = 1.0f;
    float mTimePass = 0.0f;
    bool mNotBlink = false;
    /// Nothing uses it.
    float mTotalTime = 0.0f;
    float mStartBlink = 0.0f;
    float mStartBlinkTime = 0.5f;
    float mEndBlink = 2.5f;
    float mEndBlinkTime = 0.5f;

protected:
    void Start() override;
    void Update() override;
};
