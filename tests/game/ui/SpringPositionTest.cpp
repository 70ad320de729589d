/*
 * Checks that a spring moves an object to its target, snaps onto it, reports once and switches
 * itself off, and that a second Begin on the same object reuses the component.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "ui/SpringPosition.h"

TEST(SpringPositionTest, LocalGlideStopsNearTheTargetAndSnapsOntoIt) {
    engine::Runtime runtime;
    auto* go = engine::GameObject::Create("mover");
    int finished = 0;
    auto* spring = SpringPosition::Begin(go, {100.0f, 0.0f, 0.0f}, 10.0f);
    // No update has run yet when Begin returns, so a callback set here cannot miss the arrival.
    spring->onFinished = [&] { ++finished; };
    float lastGap = 100.0f;
    int frames = 0;
    while (spring->IsEnabled() && frames < 1000) {
        lastGap = 100.0f - go->transform()->LocalPosition().x;
        runtime.Step(1.0f / 60.0f);
        ++frames;
    }
    EXPECT_FALSE(spring->IsEnabled());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(go->transform()->LocalPosition(), engine::Vector3(100.0f, 0.0f, 0.0f));
    // The last frame started outside the 0.32-unit threshold and crossed it.
    EXPECT_GT(lastGap, 0.3f);
    // Each frame closes about 15.7% of the gap, so a gap that lands on 0.32 was about 0.38 before.
    EXPECT_LT(lastGap, 0.32f / (1.0f - 0.157f) + 0.01f);
}

TEST(SpringPositionTest, StartAtTheTargetArrivesOnTheFirstUpdateAndBeginReusesTheComponent) {
    engine::Runtime runtime;
    auto* go = engine::GameObject::Create("mover");
    auto* spring = SpringPosition::Begin(go, {0, 0, 0}, 10.0f);
    runtime.Step(0.016f);
    EXPECT_FALSE(spring->IsEnabled());
    EXPECT_EQ(SpringPosition::Begin(go, {5, 0, 0}, 13.0f), spring);
    EXPECT_TRUE(spring->IsEnabled());
    EXPECT_FLOAT_EQ(spring->strength, 13.0f);
    EXPECT_EQ(go->GetComponents<SpringPosition>().size(), 1u);
}
