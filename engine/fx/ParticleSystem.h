#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {

/// A particle emitter's settings as game code scales them: emission rates, start values and their
/// multipliers, the simulation speed and the play state. The renderer simulates and draws it.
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

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool WantsFrameCallbacks() const override { return false; }

private:
    bool mPlaying = false;
    bool mStarted = false;
};

}  // namespace engine
