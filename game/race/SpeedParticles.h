#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ParticleSystem;
}
class NPC;

/// An emitter that turns with a racer's drift; nothing calls Init, so it never turns.
class SpeedParticles : public engine::Component {
public:
    /// Take the object's particle system and, when there is one, the racer.
    void Init(const std::shared_ptr<NPC>& craft);

    engine::Handle<engine::ParticleSystem> mParticleEmitter;
    std::weak_ptr<NPC> mCraftBase;

protected:
    void Update() override;
};
