#include "engine/fx/ParticleSystem.h"

#include <algorithm>

#include "engine/resources/ComponentRegistry.h"

namespace engine {
namespace {
std::vector<ParticleSystem*>& Enabled() {
    static std::vector<ParticleSystem*> all;
    return all;
}
}  // namespace

const std::vector<ParticleSystem*>& ParticleSystem::AllSystems() { return Enabled(); }

void ParticleSystem::Play(bool withChildren) {
    mPlaying = true;
    mStarted = true;
    if (withChildren && gameObject())
        for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
            if (p != this) p->Play(false);
}

void ParticleSystem::Stop(bool withChildren) {
    mPlaying = false;
    if (withChildren && gameObject())
        for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(true))
            if (p != this) p->Stop(false);
}

void ParticleSystem::OnEnable() {
    Enabled().push_back(this);
    if (playOnAwake && !mStarted) {
        mStarted = true;
        mPlaying = true;
    }
}

void ParticleSystem::OnDisable() { std::erase(Enabled(), this); }

}  // namespace engine

KIVO_REGISTER_COMPONENT(engine::ParticleSystem, "ParticleSystem") {
    using P = engine::ParticleSystem;
    type.Field("rateOverTime", &P::rateOverTime)
        .Field("rateOverTimeMultiplier", &P::rateOverTimeMultiplier)
        .Field("rateOverDistance", &P::rateOverDistance)
        .Field("rateOverDistanceMultiplier", &P::rateOverDistanceMultiplier)
        .Field("startSize", &P::startSize)
        .Field("startSizeMultiplier", &P::startSizeMultiplier)
        .Field("startSpeed", &P::startSpeed)
        .Field("startSpeedMultiplier", &P::startSpeedMultiplier)
        .Field("startLifetime", &P::startLifetime)
        .Field("startLifetimeMultiplier", &P::startLifetimeMultiplier)
        .Field("simulationSpeed", &P::simulationSpeed)
        .Field("playOnAwake", &P::playOnAwake)
        .Field("looping", &P::looping)
        .Field("duration", &P::duration)
        .Field("maxParticles", &P::maxParticles);
}
