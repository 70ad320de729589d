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

namespace {

// The old model shrinks away over the first half, then the new one grows in over the second.
TEST(ModelSwap, ShrinksTheOldThenGrowsTheNewOnScaledTime) {
    engine::Runtime runtime;
    MainObj::SetServices(MainObj::Services{});
    MainObj* main = engine::GameObject::Create("Main")->AddComponent<MainObj>();
    auto* old = engine::GameObject::Create("Old");
    auto* fresh = engine::GameObject::Create("New");
    engine::Handle<engine::GameObject> oldHandle(old);
    main->HideAndShowAnim(old->transform(), fresh->transform(), 0.4f);
    std::vector<float> oldScale, newScale;
    for (int i = 0; i < 8; ++i) {
        runtime.Step(0.05f);
        oldScale.push_back(oldHandle ? oldHandle->transform()->LocalScale().x : -1.0f);
        newScale.push_back(fresh->transform()->LocalScale().x);
    }
    EXPECT_NEAR(oldScale[0], 0.75f, 1e-4f);
    EXPECT_NEAR(oldScale[1], 0.5f, 1e-4f);
    EXPECT_NEAR(newScale[1], 0.0f, 1e-4f);
    EXPECT_FALSE(oldHandle);  // destroyed after half the time
    EXPECT_FLOAT_EQ(newScale.back(), 1.0f);
    EXPECT_GT(newScale[5], 0.0f);
    MainObj::SetServices(std::nullopt);
}

// A component destroyed during the first clip gets no second one.
TEST(ClipQueue, PlaysTheSecondClipAfterTheFirstUnlessTheComponentIsGone) {
    engine::Runtime runtime;
    MainObj::SetServices(MainObj::Services{});
    MainObj* main = engine::GameObject::Create("Main")->AddComponent<MainObj>();
    auto make = [](const char* name) {
        auto* animation = engine::GameObject::Create(name)->AddComponent<engine::Animation>();
        animation->playAutomatically = false;
        auto idle2 = Slide(engine::AnimationClip::WrapMode::Once);
        idle2->name = "idle2";
        auto idle = Slide(engine::AnimationClip::WrapMode::Loop);
        idle->name = "idle";
        animation->AddClip(idle2);
        animation->AddClip(idle);
        return animation;
    };
    engine::Animation* kept = make("Kept");
    engine::Animation* gone = make("Gone");
    main->AnimationPlayQueue(kept, "idle2", "idle");
    main->AnimationPlayQueue(gone, "idle2", "idle");
    EXPECT_TRUE(kept->IsPlaying("idle2"));
    runtime.Step(0.5f);
    EXPECT_FALSE(kept->IsPlaying("idle"));
    engine::GameObject::Destroy(gone->gameObject());
    runtime.Step(0.6f);
    runtime.Step(0.1f);
    EXPECT_TRUE(kept->IsPlaying("idle"));
    MainObj::SetServices(std::nullopt);
}

}  // namespace
