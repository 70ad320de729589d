#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

/// A camera that orbits a target: a left-button drag turns it, the scroll wheel zooms, Space switches
/// a slow automatic rotation on and off. Only scenes that carry it use it.
class Tolv_ScrollInScript : public engine::Component {
public:
    /// Wrap the angle once into -360..360, then clamp it.
    static float ClampAngle(float angle, float min, float max);

    float MinDist = 1.3f;
    float MaxDist = 8.0f;
    engine::Handle<engine::Transform> target;
    float distance = 10.0f;
    float xSpeed = 250.0f;
    float ySpeed = 120.0f;
    float yMinLimit = -20.0f;
    float yMaxLimit = 80.0f;
    float x = 0.0f;
    float y = 0.0f;
    bool started = false;
    /// Degrees per second about the world x (x) and y (y) axes.
    engine::Vector3 OnKeyRotation;
    bool rotateMe = false;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
};
