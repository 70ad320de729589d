/*
 * Scales a particle system's emission, size, speed and lifetime by two factors. Start takes the
 * unscaled base multipliers, and Update writes base times factor whenever a factor has changed.
 * Because each result is computed from the base and not from the system's current value, repeated
 * changes do not pile up.
 */
#include "foundation/ParticleController.h"

#include "engine/resources/ComponentRegistry.h"

void ParticleController::Start() {
    m_ParticleSystem = GetComponent<engine::ParticleSystem>();
    // With setDefault off the base multipliers keep what their fields already hold, so values set
    // in the scene are used.
    if (setDefault && m_ParticleSystem) {
        _rateOverTimeMultiplier = m_ParticleSystem->rateOverTimeMultiplier;
        _rateOverDistanceMultiplier = m_ParticleSystem->rateOverDistanceMultiplier;
        _startSizeMultiplier = m_ParticleSystem->startSizeMultiplier;
        _startSpeedMultiplier = m_ParticleSystem->startSpeedMultiplier;
        _startLifetimeMultiplier = m_ParticleSystem->startLifetimeMultiplier;
    }
    // Off by one, so the first frame applies the factors.
    _scale = scale - 1.0f;
    _speedScale = speedScale - 1.0f;
}

void ParticleController::Update() {
    engine::ParticleSystem* system = m_ParticleSystem.Get();
    // Exact comparison is enough, as _scale and _speedScale become plain copies of the factors;
    // unchanged frames write nothing.
    if (!system || (scale == _scale && speedScale == _speedScale)) return;
    system->rateOverTimeMultiplier = speedScale * _rateOverTimeMultiplier;
    system->rateOverDistanceMultiplier = speedScale * _rateOverDistanceMultiplier;
    system->startSizeMultiplier = scale * _startSizeMultiplier;
    // Both factors count here: scale 2 with speedScale 0.5 gives the base start speed again.
    system->startSpeedMultiplier = speedScale * scale * _startSpeedMultiplier;
    system->startLifetimeMultiplier = speedScale * scale * _startLifetimeMultiplier;
    _scale = scale;
    _speedScale = speedScale;
}

// _scale and _speedScale are not registered because Start sets them anew.
KIVO_REGISTER_COMPONENT(ParticleController, "ParticleController") {
    type.Field("mIsScreen", &ParticleController::mIsScreen)
        .Field("scale", &ParticleController::scale)
        .Field("speedScale", &ParticleController::speedScale)
        .Field("setDefault", &ParticleController::setDefault)
        .Field("_rateOverTimeMultiplier", &ParticleController::_rateOverTimeMultiplier)
        .Field("_rateOverDistanceMultiplier", &ParticleController::_rateOverDistanceMultiplier)
        .Field("_startSizeMultiplier", &ParticleController::_startSizeMultiplier)
        .Field("_startSpeedMultiplier", &ParticleController::_startSpeedMultiplier)
        .Field("_startLifetimeMultiplier", &ParticleController::_startLifetimeMultiplier);
}
