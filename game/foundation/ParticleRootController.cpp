/*
 * Copies two factors to the ParticleControllers under an object, once at start and again whenever
 * either factor changes; each controller applies them in its own Update.
 */
#include "foundation/ParticleRootController.h"

#include "engine/resources/ComponentRegistry.h"
#include "foundation/ParticleController.h"

void ParticleRootController::Start() {
    mParticleControllers.clear();
    for (ParticleController* c : gameObject()->GetComponentsInChildren<ParticleController>(false)) mParticleControllers.emplace_back(c);
    PassOn();
}

void ParticleRootController::Update() {
    if (scale != _scale || speedScale != _speedScale) PassOn();
}

void ParticleRootController::PassOn() {
    // A handle that gives null is skipped, so the rest still get the factors.
    for (const auto& handle : mParticleControllers)
        if (ParticleController* c = handle.Get()) {
            c->scale = scale;
            c->speedScale = speedScale;
        }
    // Remembered so that Update stays idle until the next change.
    _scale = scale;
    _speedScale = speedScale;
}

KIVO_REGISTER_COMPONENT(ParticleRootController, "ParticleRootController") {
    type.Field("scale", &ParticleRootController::scale).Field("speedScale", &ParticleRootController::speedScale);
}
