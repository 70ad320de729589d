/*
 * Checks how an Animation component applies keyed clips to transforms: automatic play, wrapping of
 * time, cross-fading and rotation of a child. The first test lets Runtime::Step drive the
 * component; the fade and rotation tests turn automatic play off and call Advance themselves, so
 * the clip time is exactly what they pass in. WrapTime is tried on a bare clip.
 */
#include "engine/render/Animation.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

// Moves x from 0 to toX within one second, so x is toX times the clip time. The empty path means
// the object carrying the component; the rotation test names a child there.
std::shared_ptr<AnimationClip> Slide(const char* name, float toX, AnimationClip::WrapMode wrap) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = 1.0f;
    clip->wrapMode = wrap;
    clip->curves.push_back({"", AnimationClip::Property::Position, {{0, {0, 0, 0}}, {1, {toX, 0, 0}}}});
    return clip;
}

class AnimationTest : public ::testing::Test {
protected:
    // Declared first so that the runtime exists before GameObject::Create runs; members are
    // initialised in this order.
    Runtime runtime;
    GameObject* obj = GameObject::Create("Anim");
    Animation* anim = obj->AddComponent<Animation>();
};

TEST_F(AnimationTest, PlaysTheDefaultClipAndEndsAOneShot) {
    anim->AddClip(Slide("slide", 10, AnimationClip::WrapMode::Once));
    runtime.Step(0.25f);  // Start plays, then the first LateUpdate advances
    EXPECT_NEAR(obj->transform()->LocalPosition().x, 2.5f, 1e-4f);
    runtime.Step(0.5f);
    EXPECT_NEAR(obj->transform()->LocalPosition().x, 7.5f, 1e-4f);
    // The clip time would now be 1.25, past the length of 1: a one-shot stays at its last key and
    // stops, it doesn't go back to 0.
    runtime.Step(0.5f);
    EXPECT_NEAR(obj->transform()->LocalPosition().x, 10.0f, 1e-4f);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_FALSE(anim->Play("missing"));
}

TEST_F(AnimationTest, WrapModes) {
    AnimationClip c;
    c.length = 2.0f;
    c.wrapMode = AnimationClip::WrapMode::Loop;
    // Loop takes the remainder, 5 - 2 * 2 = 1. PingPong runs there and back in 4 seconds, so 3.5
    // lies on the way back at 4 - 3.5 = 0.5. ClampForever stops at the length.
    EXPECT_FLOAT_EQ(c.WrapTime(5.0f), 1.0f);
    c.wrapMode = AnimationClip::WrapMode::PingPong;
    EXPECT_FLOAT_EQ(c.WrapTime(3.5f), 0.5f);
    c.wrapMode = AnimationClip::WrapMode::ClampForever;
    EXPECT_FLOAT_EQ(c.WrapTime(9.0f), 2.0f);
}

TEST_F(AnimationTest, CrossFadeBlendsTowardsTheNewClip) {
    anim->playAutomatically = false;
    auto hold = std::make_shared<AnimationClip>();
    hold->name = "left";
    hold->wrapMode = AnimationClip::WrapMode::Loop;
    // A single key holds the pose still, so the position seen during the fade depends on the
    // weights alone.
    hold->curves.push_back({"", AnimationClip::Property::Position, {{0, {-4, 0, 0}}}});
    // Copies the clip itself, not the pointer, so changing the key below leaves "left" as it is.
    auto right = std::make_shared<AnimationClip>(*hold);
    right->name = "right";
    right->curves[0].keys[0].value = {4, 0, 0};
    anim->AddClip(hold);
    anim->AddClip(right);
    anim->Play("left");
    anim->Advance(0.1f);
    EXPECT_NEAR(obj->transform()->LocalPosition().x, -4.0f, 1e-4f);
    anim->CrossFade("right", 1.0f);
    anim->Advance(0.5f);
    EXPECT_NEAR(obj->transform()->LocalPosition().x, 0.0f, 1e-4f);  // halfway: equal weights
    EXPECT_TRUE(anim->IsPlaying("right"));
    EXPECT_FALSE(anim->IsPlaying("left"));
    // 1.1 seconds into a fade of 1.0, "right" has the full weight.
    anim->Advance(0.6f);
    EXPECT_NEAR(obj->transform()->LocalPosition().x, 4.0f, 1e-4f);
}

TEST_F(AnimationTest, RotationKeysTurnTheShortWayOnAChild) {
    auto* child = GameObject::Create("Wheel", obj);
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "turn";
    clip->curves.push_back({"Wheel", AnimationClip::Property::Rotation, {{0, {0, 350, 0}}, {1, {0, 10, 0}}}});
    anim->playAutomatically = false;
    anim->AddClip(clip);
    anim->Play("turn");
    anim->Advance(0.5f);
    // Halfway along the 20 degrees from 350 to 10 lies 0; averaging the plain numbers would give
    // 180. The angle may come out just below 360 or just above 0, so the distance to the nearer of
    // the two is compared.
    float y = child->transform()->LocalEulerAngles().y;
    EXPECT_NEAR(std::min(y, 360.0f - y), 0.0f, 0.01f);
}

}  // namespace
}  // namespace engine
