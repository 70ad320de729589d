#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/math/Vector3.h"

/// Scales the particle system on its object by two factors, relative to the system's multipliers at start.
class ParticleController : public engine::Component {
public:
    /// Settings of an older particle model; made and kept, never read.
    class ParticleEmitterData {
    public:
        float minSize = 0.0f;
        float maxSize = 0.0f;
        float minEnergy = 0.0f;
        float maxEnergy = 0.0f;
        float minEmission = 0.0f;
        float maxEmission = 0.0f;
        engine::Vector3 worldVelocity;
        engine::Vector3 localVelocity;
    };
    class ParticleAnimatorData {
    public:
        engine::Vector3 force;
    };
    class ParticleSystemData {
    public:
        float emissionRate = 0.0f;
        int32_t maxParticles = 0;
        float startSize = 0.0f;
        float startSpeed = 0.0f;
        float startLifetime = 0.0f;
    };

    /// Not read.
    bool mIsScreen = false;
    /// Size factor.
    float scale = 1.0f;
    /// Speed factor: emission, start speed and start lifetime.
    float speedScale = 1.0f;
    /// The factors last applied.
    float _scale = 0.0f;
    float _speedScale = 0.0f;
    ParticleEmitterData mDefaultParticleEmitter;
    ParticleAnimatorData mDefaultParticleAnimator;
    ParticleSystemData mDefaultParticleSystem;
    /// The system being driven, found on the first frame.
    engine::Handle<engine::ParticleSystem> m_ParticleSystem;
    /// The system's base multipliers.
    float _rateOverTimeMultiplier = 0.0f;
    float _rateOverDistanceMultiplier = 0.0f;
    float _startSizeMultiplier = 0.0f;
    float _startSpeedMultiplier = 0.0f;
    float _startLifetimeMultiplier = 0.0f;
    /// Whether the base multipliers are read from the system on the first frame.
    bool setDefault = true;

protected:
    void Start() override;
    void Update() override;
};
