/*
 * Feeds a racer's drift into the rotation of the particle emitter on the same object.
 */
#include "race/SpeedParticles.h"

#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/resources/ComponentRegistry.h"
#include "race/NPC.h"

void SpeedParticles::Init(const std::shared_ptr<NPC>& craft) {
    mParticleEmitter = gameObject()->GetComponent<engine::ParticleSystem>();
    // Without an emitter the racer is not stored, and one stored earlier stays.
    if (mParticleEmitter) mCraftBase = craft;
}

void SpeedParticles::Update() {
    engine::ParticleSystem* emitter = mParticleEmitter.Get();
    std::shared_ptr<NPC> craft = mCraftBase.lock();
    // The racer is held weakly, so it can be gone by any frame after Init.
    if (!emitter || !craft) return;
    engine::Transform* t = emitter->transform();
    engine::Vector3 local = t->LocalEulerAngles();
    t->Rotate({local.x, -28.0f * craft->mDrift, local.z});
}

KIVO_REGISTER_COMPONENT(SpeedParticles, "SpeedParticles") {}
