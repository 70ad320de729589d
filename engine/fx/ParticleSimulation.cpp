#include "engine/fx/ParticleSimulation.h"

#include <algorithm>
#include <cmath>

#include "engine/fx/ParticleSystem.h"

namespace engine {
namespace {

constexpr float kConeAngle = 25.0f * 3.14159265f / 180.0f;
// A runaway rate (or a huge frame) must not stall the frame; the cap on live particles applies anyway.
constexpr int32_t kMaxPerStep = 10000;
// Particles a system makes room for with its first one.
constexpr int32_t kFirstRoom = 64;

}  // namespace

float ParticleSimulation::Random01() {
    // xorshift32: small, fast and the same on every platform.
    mRandom ^= mRandom << 13;
    mRandom ^= mRandom >> 17;
    mRandom ^= mRandom << 5;
    return static_cast<float>(mRandom >> 8) / 16777216.0f;
}

void ParticleSimulation::Spawn(const ParticleSystem& s, Vector3 from, Quaternion rotation, float age) {
    float lifetime = s.startLifetime * s.startLifetimeMultiplier;
    if (lifetime <= 0.0f || age >= lifetime) return;
    if (static_cast<int32_t>(mParticles.size()) >= s.maxParticles) return;
    float cosTheta = 1.0f - Random01() * (1.0f - std::cos(kConeAngle));
    float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    float phi = Random01() * 6.28318531f;
    Vector3 dir = rotation * Vector3(sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta);
    // A system's first particle makes room for a burst's worth, rather than growing one by one.
    if (mParticles.capacity() == 0) mParticles.reserve(static_cast<size_t>(std::min(s.maxParticles, kFirstRoom)));
    Particle p;
    p.velocity = dir * (s.startSpeed * s.startSpeedMultiplier);
    p.position = from + p.velocity * age;
    p.size = s.startSize * s.startSizeMultiplier;
    p.age = age;
    p.lifetime = lifetime;
    mParticles.push_back(p);
}

void ParticleSimulation::Step(const ParticleSystem& s, Vector3 position, Quaternion rotation, float dt, bool emitting) {
    dt = std::max(dt, 0.0f);
    if (dt > 0.0f) {
        for (Particle& p : mParticles) {
            p.age += dt;
            p.position += p.velocity * dt;
        }
        std::erase_if(mParticles, [](const Particle& p) { return p.age >= p.lifetime; });
    }
    Vector3 from = mLastPosition.value_or(position);
    mLastPosition = position;
    if (!emitting) {
        mTimeCarry = mDistanceCarry = 0.0f;
        return;
    }
    mTimeCarry += std::max(s.rateOverTime * s.rateOverTimeMultiplier, 0.0f) * dt;
    mDistanceCarry += std::max(s.rateOverDistance * s.rateOverDistanceMultiplier, 0.0f) * Vector3::Distance(from, position);
    int32_t n = static_cast<int32_t>(std::min(std::floor(mTimeCarry) + std::floor(mDistanceCarry), static_cast<float>(kMaxPerStep)));
    mTimeCarry -= std::floor(mTimeCarry);
    mDistanceCarry -= std::floor(mDistanceCarry);
    // Spread the frame's particles over the frame and the move, the oldest at the start.
    for (int32_t k = 0; k < n; ++k) {
        float t = static_cast<float>(k + 1) / static_cast<float>(n);
        Spawn(s, Vector3::LerpUnclamped(from, position, t), rotation, (1.0f - t) * dt);
    }
}

void ParticleSimulation::Emit(const ParticleSystem& s, Vector3 position, Quaternion rotation, int32_t count) {
    for (int32_t k = 0; k < std::min(count, kMaxPerStep); ++k) Spawn(s, position, rotation, 0.0f);
}

void ParticleSimulation::Clear() {
    mParticles.clear();
    mTimeCarry = mDistanceCarry = 0.0f;
    mLastPosition.reset();
}

}  // namespace engine
