#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/NullGraphicsDevice.h"
#include "engine/render/ParticleQuads.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Frames of a quarter second: exact in binary, so emission counts are exact.
constexpr float kFrame = 0.25f;

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystem* MakeSystem(float rate, float lifetime, float speed = 4.0f) {
        auto* ps = GameObject::Create("Fx")->AddComponent<ParticleSystem>();
        ps->rateOverTime = rate;
        ps->startLifetime = lifetime;
        ps->startSpeed = speed;
        ps->randomSeed = 7;
        return ps;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) runtime.Step(kFrame);
    }
    Runtime runtime;
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndParticlesDieAtTheEndOfTheirLifetime) {
    auto* ps = MakeSystem(8, 1.0f);
    Run(2);  // half a second at 8 per second
    EXPECT_EQ(ps->ParticleCount(), 4);
    Run(6);  // two seconds: the first second's particles are gone, the steady state is rate x lifetime
    EXPECT_EQ(ps->ParticleCount(), 8);
    for (const Particle& p : ps->Particles()) EXPECT_LT(p.age, p.lifetime);
    ps->Stop();
    Run(3);
    EXPECT_EQ(ps->ParticleCount(), 2);  // the last frame's particles still live out their second
    Run(1);
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, MultipliersScaleRateSizeSpeedAndLifetime) {
    auto* ps = MakeSystem(4, 1.0f, 2.0f);
    ps->rateOverTimeMultiplier = 2.0f;
    ps->startLifetimeMultiplier = 3.0f;
    ps->startSpeedMultiplier = 1.5f;
    ps->startSizeMultiplier = 0.5f;
    Run(4);
    ASSERT_EQ(ps->ParticleCount(), 8);
    const Particle& first = ps->Particles().front();
    EXPECT_FLOAT_EQ(first.lifetime, 3.0f);
    EXPECT_FLOAT_EQ(first.size, 0.5f);
    EXPECT_NEAR(first.velocity.Magnitude(), 3.0f, 1e-4f);
    // Flown at its speed for its age, from the emitter at the origin.
    EXPECT_NEAR(first.position.Magnitude(), 3.0f * first.age, 1e-4f);
}

TEST_F(ParticleSystemTest, SimulationSpeedRunsTheSystemsClockFasterOrStopsIt) {
    auto* normal = MakeSystem(4, 10.0f);
    auto* fast = MakeSystem(4, 10.0f);
    auto* frozen = MakeSystem(4, 10.0f);
    fast->simulationSpeed = 2.0f;
    frozen->simulationSpeed = 0.0f;
    Run(4);
    EXPECT_EQ(normal->ParticleCount(), 4);
    EXPECT_EQ(fast->ParticleCount(), 8);
    EXPECT_EQ(frozen->ParticleCount(), 0);
    // One second of frames is two seconds of the fast system's life, flown at the same speed.
    const Particle& oldest = fast->Particles().front();
    EXPECT_GT(oldest.age, 1.0f);
    EXPECT_LE(oldest.age, 2.0f);
    EXPECT_LE(normal->Particles().front().age, 1.0f);
    EXPECT_NEAR(oldest.position.Magnitude(), 4.0f * oldest.age, 1e-4f);
}

TEST_F(ParticleSystemTest, ZeroSpeedScaleMultipliersEmitNothing) {
    // What the game sets on a car's tyre smoke while it is not drifting.
    auto* ps = MakeSystem(50, 1.0f);
    ps->rateOverDistance = 10.0f;
    ps->rateOverTimeMultiplier = ps->rateOverDistanceMultiplier = 0.0f;
    ps->startLifetimeMultiplier = ps->startSpeedMultiplier = 0.0f;
    for (int i = 0; i < 4; ++i) {
        ps->transform()->SetPosition({static_cast<float>(i), 0, 0});
        Run(1);
    }
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, TimeScaleZeroFreezesTheParticles) {
    auto* ps = MakeSystem(8, 1.0f);
    Run(1);
    Vector3 before = ps->Particles().front().position;
    Time::SetTimeScale(0.0f);
    Run(8);
    EXPECT_EQ(ps->ParticleCount(), 2);
    EXPECT_EQ(ps->Particles().front().position, before);
}

TEST_F(ParticleSystemTest, RateOverDistanceEmitsAlongTheMove) {
    auto* ps = MakeSystem(0, 10.0f, 0.0f);
    ps->rateOverDistance = 2.0f;
    Run(1);  // the first step only learns where the emitter is
    ps->transform()->SetPosition({5, 0, 0});
    Run(1);
    ASSERT_EQ(ps->ParticleCount(), 10);
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(ps->Particles()[i].position.x, 0.5f * (i + 1), 1e-4f);
    // Re-enabling is not a move: a system that jumps while off emits nothing for the jump.
    ps->gameObject()->SetActive(false);
    ps->transform()->SetPosition({100, 0, 0});
    ps->gameObject()->SetActive(true);
    Run(1);
    EXPECT_EQ(ps->ParticleCount(), 10);
}

TEST_F(ParticleSystemTest, LeavesAlongTheEmittersForwardWithinItsCone) {
    auto* ps = MakeSystem(0, 10.0f, 1.0f);
    ps->transform()->SetEulerAngles({0, 90, 0});  // forward is +x
    ps->Emit(200);
    ASSERT_EQ(ps->ParticleCount(), 200);
    float minCos = 1.0f;
    for (const Particle& p : ps->Particles()) minCos = std::min(minCos, Vector3::Dot(p.velocity.Normalized(), {1, 0, 0}));
    EXPECT_GE(minCos, std::cos(25.5f * 3.14159265f / 180.0f));
    EXPECT_LT(minCos, std::cos(15.0f * 3.14159265f / 180.0f));  // and spread out, not a line
}

TEST_F(ParticleSystemTest, SameSeedSameParticlesAndTheCapHolds) {
    auto* a = MakeSystem(40, 5.0f);
    auto* b = MakeSystem(40, 5.0f);
    auto* other = MakeSystem(40, 5.0f);
    other->randomSeed = 8;
    auto* capped = MakeSystem(40, 5.0f);
    capped->maxParticles = 25;
    Run(4);
    ASSERT_EQ(a->ParticleCount(), 40);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(a->Particles()[i].velocity, b->Particles()[i].velocity);
    EXPECT_NE(a->Particles()[0].velocity, other->Particles()[0].velocity);
    EXPECT_EQ(capped->ParticleCount(), 25);
}

TEST_F(ParticleSystemTest, OneShotStopsEmittingAfterItsDurationAndPlayRestartsIt) {
    auto* ps = MakeSystem(4, 0.5f);
    ps->looping = false;
    ps->duration = 1.0f;
    Run(8);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_EQ(ps->ParticleCount(), 0);
    ps->Play();
    Run(2);
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_EQ(ps->ParticleCount(), 2);
}

TEST_F(ParticleSystemTest, QuadsFaceTheCameraFarthestFirst) {
    auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->transform()->SetPosition({0, 0, -10});
    auto* ps = MakeSystem(0, 10.0f, 0.0f);
    ps->startSize = 2.0f;
    for (float z : {0.0f, 5.0f, -5.0f}) {
        ps->transform()->SetPosition({0, 0, z});
        ps->Emit(1);
    }
    Mesh mesh;
    Matrix4x4 view = cam->WorldToCameraMatrix();
    ParticleQuads::Build(*ps, view, cam->transform()->Right(), cam->transform()->Up(), mesh);
    ASSERT_EQ(mesh.vertices.size(), 12u);
    ASSERT_EQ(mesh.TriangleCount(), 6u);
    float expectedZ[] = {5.0f, 0.0f, -5.0f};
    for (int q = 0; q < 3; ++q) {
        auto [lo, hi] = [&] {
            Mesh one;
            one.vertices.assign(mesh.vertices.begin() + q * 4, mesh.vertices.begin() + q * 4 + 4);
            return one.Bounds();
        }();
        EXPECT_FLOAT_EQ(lo.z, expectedZ[q]);
        EXPECT_FLOAT_EQ(hi.z, expectedZ[q]);  // flat towards a camera looking along +z
        EXPECT_FLOAT_EQ(hi.x - lo.x, 2.0f);
        EXPECT_FLOAT_EQ(hi.y - lo.y, 2.0f);
    }
}

TEST_F(ParticleSystemTest, EachSystemTheCameraSeesIsOneDraw) {
    NullGraphicsDevice device;
    Renderer renderer(device);
    renderer.Attach(runtime);
    auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    cam->cullingMask = 1u << 0;
    MakeSystem(8, 1.0f);
    MakeSystem(8, 1.0f)->gameObject()->SetLayer(3);  // not in the mask
    MakeSystem(0, 1.0f);                             // nothing alive to draw
    Run(1);
    EXPECT_EQ(device.drawCalls, 1u);
    EXPECT_EQ(device.triangles, 4u);
}

}  // namespace
}  // namespace engine
