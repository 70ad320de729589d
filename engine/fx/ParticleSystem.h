#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/fx/ParticleSimulation.h"
#include "engine/math/Color.h"

namespace engine {

class Material;

/// A particle emitter's settings as game code scales them: emission rates, start values and their
/// multipliers, the simulation speed and the play state. It simulates itself after every Update in scaled
/// time (its own time runs at simulationSpeed); the renderer draws the particles.
class ParticleSystem : public Component {
public:
    /// Enabled systems on active objects, in the order they were enabled.
    static const std::vector<ParticleSystem*>& AllSystems();

    /// Start emitting (and the systems below, when withChildren).
    void Play(bool withChildren = true);
    /// Stop emitting; live particles fade out.
    void Stop(bool withChildren = true);
    /// Whether the system emits.
    bool IsPlaying() const { return mPlaying; }
    /// Emit count particles at once, playing or not.
    void Emit(int32_t count);
    /// Advance as a frame of deltaTime scaled seconds does.
    void Simulate(float deltaTime);
    /// Drop the live particles.
    void Clear();
    /// The live particles, in world space.
    const std::vector<Particle>& Particles() const { return mSimulation.Particles(); }
    int32_t ParticleCount() const { return static_cast<int32_t>(mSimulation.Particles().size()); }

    // Emission: particles per second, and per unit of distance moved.
    float rateOverTime = 10.0f;
    float rateOverTimeMultiplier = 1.0f;
    float rateOverDistance = 0.0f;
    float rateOverDistanceMultiplier = 1.0f;
    // Start values of each particle, with their multipliers.
    float startSize = 1.0f;
    float startSizeMultiplier = 1.0f;
    float startSpeed = 5.0f;
    float startSpeedMultiplier = 1.0f;
    float startLifetime = 5.0f;
    float startLifetimeMultiplier = 1.0f;
    /// How fast the whole system runs.
    float simulationSpeed = 1.0f;
    /// Whether it starts playing when enabled.
    bool playOnAwake = true;
    /// Whether it keeps emitting after its duration.
    bool looping = true;
    /// Seconds of one emission cycle.
    float duration = 5.0f;
    int32_t maxParticles = 1000;
    /// Colour of each particle (it fades out over the particle's life).
    Color startColor = Color::White();
    /// Seed of the particles' random directions; 0 gives each system its own.
    uint32_t randomSeed = 0;
    /// What the particles are drawn with; nullptr draws soft white dots.
    std::shared_ptr<Material> material;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Seed();

    bool mPlaying = false;
    bool mStarted = false;
    bool mSeeded = false;
    /// Seconds of the system's own time since it last started playing.
    float mTime = 0.0f;
    ParticleSimulation mSimulation;
};

}  // namespace engine
