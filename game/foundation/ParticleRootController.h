#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class ParticleController;

/// On an effect's top object: passes its two factors to every ParticleController below it.
class ParticleRootController : public engine::Component {
public:
    /// Size factor passed on.
    float scale = 1.0f;
    /// Speed factor passed on.
    float speedScale = 1.0f;
    /// The factors last passed on.
    float _scale = 1.0f;
    float _speedScale = 1.0f;
    /// The controllers collected on the first frame (later ones are not updated).
    std::vector<engine::Handle<ParticleController>> mParticleControllers;

protected:
    void Start() override;
    void Update() override;

private:
    void PassOn();
};
