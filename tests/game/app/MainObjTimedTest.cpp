#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/MainObj.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"

namespace {

// A one-second clip that moves its object from x 0 to x 1.
std::shared_ptr<engine::AnimationClip> Slide(engine::AnimationClip::WrapMode mode) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "slide";
    clip->length = 1.0f;
    clip->wrapMode = mode;
    engine::AnimationClip::Curve curve;
    curve.property = engine::AnimationClip::Property::Position;
    curve.keys = {{0.0f, {0.0f, 0.0f, 0.0f}}, {1.0f, {1.0f, 0.0f, 0.0f}}};
    clip->curves.push_back(curve);
    return clip;
}

// A paused game: the model the player sees (at render time) still moves on real time, and the
// completion comes one end of frame and one frame after the step that reached the end.
TEST(RealTimeClip, AnimatesOnScreenWhilePausedAndCompletesAfterTheEnd) {
    engine::Runtime runtime;
    MainObj::SetServices(MainObj::Services{});
    auto* go = engine::GameObject::Create("Model");
    auto* animation = go->AddComponent<engine::Animation>();
    animation->playAutomatically = false;
    animation->AddClip(Slide(engine::AnimationClip::WrapMode::Once));
    runtime.Step(0.1f);
    runtime.SetTimeScale(0.0f);

    std::vector<float> rendered;
    runtime.AddRenderHook([&] { rendered.push_back(go->transform()->LocalPosition().x); });
    int completedAt = 0;
    int frame = 0;
    animation->StartRoutine(MainObj::AnimationPlayIgnoreTimeScale(animation, "slide", [&] { completedAt = frame; }));
    for (frame = 1; frame <= 14; ++frame) runtime.Step(0.25f);

    ASSERT_GE(rendered.size(), 6u);
    // Each frame shows the pose of the step before it: 0.25, 0.5, 0.75, then the end.
    EXPECT_NEAR(rendered[1], 0.25f, 1e-3f);
    EXPECT_NEAR(rendered[2], 0.5f, 1e-3f);
    EXPECT_NEAR(rendered[3], 0.75f, 1e-3f);
    EXPECT_NEAR(rendered[5], 1.0f, 1e-3f);
    // The end is reached at the end of frame 4; one more end of frame, then the next frame.
    EXPECT_EQ(completedAt, 6);
    MainObj::SetServices(std::nullopt);
}

}  // namespace
