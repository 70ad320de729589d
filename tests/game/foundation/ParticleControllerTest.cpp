/*
 * Checks how scale factors reach the multipliers of particle systems, first through a controller
 * on the same object and then through a root controller that passes its speed factor to the
 * controllers below. Factors are set on the components and take effect during Runtime::Step, so
 * each expectation follows at least one step.
 */
#include "foundation/ParticleController.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "foundation/ParticleRootController.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;

// Gives the five multipliers different start values, so that a factor applied to the wrong one
// shows up in the results.
ParticleSystem* MakeSystem(GameObject* go) {
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->rateOverTimeMultiplier = 10.0f;
    ps->rateOverDistanceMultiplier = 4.0f;
    ps->startSizeMultiplier = 2.0f;
    ps->startSpeedMultiplier = 3.0f;
    ps->startLifetimeMultiplier = 5.0f;
    return ps;
}

struct Multipliers {
    float time, distance, size, speed, lifetime;
};

void ExpectMultipliers(const ParticleSystem* ps, Multipliers m) {
    EXPECT_FLOAT_EQ(ps->rateOverTimeMultiplier, m.time);
    EXPECT_FLOAT_EQ(ps->rateOverDistanceMultiplier, m.distance);
    EXPECT_FLOAT_EQ(ps->startSizeMultiplier, m.size);
    EXPECT_FLOAT_EQ(ps->startSpeedMultiplier, m.speed);
    EXPECT_FLOAT_EQ(ps->startLifetimeMultiplier, m.lifetime);
}

TEST(ParticleController, AppliesTheFactorsOnceOnItsFirstFrame) {
    engine::Runtime runtime;
    auto* go = GameObject::Create("fx");
    auto* ps = MakeSystem(go);
    auto* pc = go->AddComponent<ParticleController>();
    pc->scale = 2.0f;
    pc->speedScale = 0.5f;
    runtime.Step(0.02f);
    // The rates follow speedScale alone (10 * 0.5 = 5), the size follows scale alone (2 * 2 = 4),
    // and speed and lifetime follow both (3 * 2 * 0.5 = 3).
    ExpectMultipliers(ps, {5.0f, 2.0f, 4.0f, 3.0f, 5.0f});
    ps->startSizeMultiplier = 99.0f;
    runtime.Step(0.02f);
    EXPECT_FLOAT_EQ(ps->startSizeMultiplier, 99.0f) << "unchanged factors are not applied again";
    pc->speedScale = 0.0f;
    runtime.Step(0.02f);
    // The size returns from 99 to 4 because the products start from the remembered defaults and
    // not from the current values. Otherwise repeated changes would pile up.
    ExpectMultipliers(ps, {0.0f, 0.0f, 4.0f, 0.0f, 0.0f});
}

TEST(ParticleController, WithoutDefaultsEveryMultiplierBecomesZero) {
    engine::Runtime runtime;
    auto* go = GameObject::Create("fx");
    auto* ps = MakeSystem(go);
    auto* pc = go->AddComponent<ParticleController>();
    pc->setDefault = false;
    runtime.Step(0.02f);
    // With setDefault off the system's own multipliers are not taken as the base, and each product
    // comes out as 0.
    ExpectMultipliers(ps, {0, 0, 0, 0, 0});
}

TEST(ParticleRootController, SpeedScaleReachesEveryControllerBelowButNotStartSize) {
    engine::Runtime runtime;
    auto* root = GameObject::Create("smoke");
    auto* rc = root->AddComponent<ParticleRootController>();
    std::vector<ParticleSystem*> systems;
    for (const char* name : {"a", "b"}) {
        auto* child = GameObject::Create(name, root);
        systems.push_back(MakeSystem(child));
        child->AddComponent<ParticleController>();
    }
    auto* hidden = GameObject::Create("hidden", root);
    hidden->SetActive(false);
    auto* hiddenPs = MakeSystem(hidden);
    hidden->AddComponent<ParticleController>();

    runtime.Step(0.02f);
    EXPECT_EQ(rc->mParticleControllers.size(), 2u) << "inactive descendants are not collected";
    for (auto* ps : systems) ExpectMultipliers(ps, {10, 4, 2, 3, 5});

    rc->speedScale = 2.0f;
    // Two frames give the root time to pass the factor on and the controllers time to apply it,
    // whichever of them updates first.
    runtime.Step(0.02f);
    runtime.Step(0.02f);
    for (auto* ps : systems) ExpectMultipliers(ps, {20, 8, 2, 6, 10});

    rc->speedScale = 0.0f;
    runtime.Step(0.02f);
    runtime.Step(0.02f);
    for (auto* ps : systems) ExpectMultipliers(ps, {0, 0, 2, 0, 0});
    hidden->SetActive(true);
    rc->speedScale = 1.5f;
    runtime.Step(0.02f);
    runtime.Step(0.02f);
    // The object became active after the root had collected its controllers, so 1.5 does not reach
    // it. Its own first frame applies factors of 1 and leaves the start values as they were.
    ExpectMultipliers(hiddenPs, {10, 4, 2, 3, 5});
}

}  // namespace
