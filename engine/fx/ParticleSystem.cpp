/*
 * Keeps an emitter's clock and play state and leaves the particles themselves to its
 * ParticleSimulation. LateUpdate runs Simulate with the frame time, which ends a finished one-shot
 * run and steps the simulation at the transform's pose. Emit and Simulate seed the simulation on
 * first use, so neither needs a call before it. Enabled systems share one static list that
 * OnEnable and OnDisable keep current.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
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
    // Only a stopped system restarts its clock; Play on a running one leaves the current cycle
    // alone.
    if (!mPlaying) mTime = 0.0f;
    mPlaying = true;
    mStarted = true;
    // Children are called with false so that they do not search their own children again.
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

void ParticleSystem::Seed() {
    static uint32_t next = 0;
    // The step is odd, so the wrapping 32-bit sum does not repeat until the counter itself wraps.
    mSimulation.Reseed(randomSeed ? randomSeed : 0x2545F491u + 0x9E3779B9u * ++next);
    mSeeded = true;
}

void ParticleSystem::Emit(int32_t count) {
    if (!mSeeded) Seed();
    Transform* t = transform();
    mSimulation.Emit(*this, t ? t->Position() : Vector3::Zero(), t ? t->Rotation() : Quaternion::Identity(), count);
}

void ParticleSystem::Simulate(float deltaTime) {
    if (!mSeeded) Seed();
    float dt = std::max(deltaTime, 0.0f) * std::max(simulationSpeed, 0.0f);
    // Tested before the clock advances: with duration 5, mTime 4.9 and dt 0.2 this step still
    // emits, and the next call stops. Step runs even when stopped, so live particles go on ageing.
    if (mPlaying && !looping && mTime >= duration) mPlaying = false;
    Transform* t = transform();
    mSimulation.Step(*this, t ? t->Position() : Vector3::Zero(), t ? t->Rotation() : Quaternion::Identity(), dt, mPlaying);
    if (mPlaying) mTime += dt;
}

void ParticleSystem::Clear() { mSimulation.Clear(); }

void ParticleSystem::LateUpdate() { Simulate(Time::DeltaTime()); }

void ParticleSystem::OnEnable() {
    Enabled().push_back(this);
    mSimulation.ForgetPosition();
    // mStarted is never cleared, so a system stopped by hand stays stopped when it is enabled
    // again.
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
        .Field("maxParticles", &P::maxParticles)
        .Field("startColor", &P::startColor)
        .Field("randomSeed", &P::randomSeed);
}
