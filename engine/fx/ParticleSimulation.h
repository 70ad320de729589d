#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class ParticleSystem;

/// One live particle, in world space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float size = 1.0f;
    /// Seconds of the system's own time since it was born.
    float age = 0.0f;
    float lifetime = 1.0f;
};

/// The live particles of one system and the state that emits them. Particles leave along the emitter's
/// forward within a 25-degree cone and fly straight; the same seed and steps give the same particles.
class ParticleSimulation {
public:
    explicit ParticleSimulation(uint32_t seed = 1) { Reseed(seed); }

    /// Restart the random sequence.
    void Reseed(uint32_t seed) { mRandom = seed ? seed : 0x9E3779B9u; }
    /// Advance by dt seconds of the system's own time: age, move and drop particles, then (when emitting)
    /// emit for the time passed and for the emitter's move since the last step, spread along that move.
    void Step(const ParticleSystem& settings, Vector3 position, Quaternion rotation, float dt, bool emitting);
    /// Emit count particles at once at the emitter.
    void Emit(const ParticleSystem& settings, Vector3 position, Quaternion rotation, int32_t count);
    /// Drop every particle and the emission carried over; the next step measures no move.
    void Clear();
    /// Forget where the emitter was, so a jump (re-enabling, teleporting) emits nothing by distance.
    void ForgetPosition() { mLastPosition.reset(); }

    const std::vector<Particle>& Particles() const { return mParticles; }

private:
    float Random01();
    // Born at `from`, then aged and moved by `age` seconds.
    void Spawn(const ParticleSystem& settings, Vector3 from, Quaternion rotation, float age);

    std::vector<Particle> mParticles;
    uint32_t mRandom = 1;
    float mTimeCarry = 0.0f;
    float mDistanceCarry = 0.0f;
    std::optional<Vector3> mLastPosition;
};

}  // namespace engine
