#pragma once

#include "engine/core/Component.h"

/// Turns its object to face the chase camera every frame (scenery cards).
class SceneBillBoard : public engine::Component {
public:
    /// Turn the transform to look at the chase camera, with the camera's up as up; nothing without one.
    static void FaceChaseCamera(engine::Transform* target);

protected:
    void Update() override;
};
