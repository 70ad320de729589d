/*
 * Checks that each kind of tween drives the right property of its component and reaches the
 * expected value. Most tests call the static Begin, which takes the current value as the start,
 * and then either use a duration of 0 to land on the target at once or call Sample to place the
 * tween at a chosen fraction without letting time run. The position test steps the runtime
 * instead. The last test works from names, creating tweens through the component registry and
 * setting their shared fields from text.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Slider.h"
#include "ui/Tween3DRotation.h"
#include "ui/UITweenVolume.h"
#include "ui/UITweenerSlider.h"
#include "ui/UITweenAlpha.h"
#include "ui/UITweenColor.h"
#include "ui/UITweenFOV.h"
#include "ui/UITweenLayoutPreferredSize.h"
#include "ui/UITweenPosition.h"
#include "ui/UITweenRotation.h"
#include "ui/UITweenScale.h"
#include "ui/UITweenShadowDistance.h"
#include "ui/UITweenTransform.h"
#include "ui/UITweenWidthHeight.h"
#include "ui/UITweenerFill.h"

using engine::Vector2;
using engine::Vector3;

namespace {
class UITweenFamilyTest : public ::testing::Test {
protected:
    engine::Runtime runtime;
    // The order of these members matters: the node is created under an existing runtime, and go is
    // read from rt.
    engine::RectTransform* rt = engine::RectTransform::Create("node");
    engine::GameObject* go = rt->gameObject();
};

// Compares per axis, so a failure names the axis that is off.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST_F(UITweenFamilyTest, PositionRunsOverTimeAndKeepsIgnoredAxes) {
    rt->SetAnchoredPosition3D({1, 2, 3});
    auto* tween = UITweenPosition::Begin(go, 1.0f, {11, 12, 13});
    // Combining the two flags gives an integer, hence the cast. It is set before the first step,
    // so x and z are never moved away from 1 and 3.
    tween->ignore = static_cast<UITweenPosition::EIgnore>(UITweenPosition::X | UITweenPosition::Z);
    runtime.Step(0.5f);
    // Only y moves: halfway from 2 to 12 is 7.
    ExpectNear(rt->AnchoredPosition3D(), {1, 7, 3});
    // The total becomes 1.5 s for a tween of 1 s. The surplus must not carry y past 12, and the
    // tween has to switch itself off.
    runtime.Step(0.5f);
    runtime.Step(0.5f);
    ExpectNear(rt->AnchoredPosition3D(), {1, 12, 3});
    EXPECT_FALSE(tween->IsEnabled());
}

TEST_F(UITweenFamilyTest, BeginWithZeroDurationLandsOnTheTargetWithoutFinishEvent) {
    int finishes = 0;
    auto* first = UITweenScale::Begin(go, 1.0f, Vector3::One());
    first->AddOnFinished({this, [&](UITweenerBase*) { ++finishes; }});
    // Begin finds the tween already on the object and reuses it, so the callback added above is
    // still attached. It must stay silent even after a further step.
    auto* scale = UITweenScale::Begin(go, 0.0f, {2, 3, 1});
    EXPECT_EQ(scale, first);
    ExpectNear(rt->LocalScale(), {2, 3, 1});
    EXPECT_FALSE(scale->IsEnabled());
    runtime.Step(0.1f);
    EXPECT_EQ(finishes, 0);

    // With the last argument set, the target is checked against the local position and not the
    // anchored one used above.
    UITweenPosition::Begin(go, 0.0f, {5, 6, 0}, true);
    ExpectNear(rt->LocalPosition(), {5, 6, 0});
}

TEST_F(UITweenFamilyTest, ColourNeverLeavesItsRangeWhileAlphaOvershoots) {
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(engine::Color(0, 0, 0, 0));
    auto* color = UITweenColor::Begin(go, 1.0f, engine::Color(1, 1, 1, 1));
    color->method = UITweenerBase::Method::ElasticOut;
    color->withoutCurve = true;
    // Sample places the tween at a tenth of its run directly; no time has to pass and no finish is
    // reported.
    color->Sample(0.1f, false);  // elastic out overshoots past 1 early on
    EXPECT_LE(image->GetColor().r, 1.0f);
    EXPECT_FLOAT_EQ(image->GetColor().r, 1.0f);

    auto* other = engine::RectTransform::Create("faded")->gameObject();
    auto* faded = other->AddComponent<engine::Image>();
    auto* alpha = other->AddComponent<UITweenAlpha>();
    alpha->from = 0.0f;
    alpha->to = 1.0f;
    alpha->method = UITweenerBase::Method::ElasticOut;
    alpha->withoutCurve = true;
    alpha->Sample(0.1f, false);
    // The same curve at the same point as above, but here the overshoot must come through, which
    // shows that the limit belongs to the colour tween and not to the curve.
    EXPECT_GT(faded->GetColor().a, 1.0f);
}

TEST_F(UITweenFamilyTest, AlphaFallsBackToAGraphicAndKeepsItsColour) {
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    auto* alpha = go->AddComponent<UITweenAlpha>();
    // The start is taken from the image's present alpha of 1. The duration of 0 then applies 0.25
    // at once, and green keeps 0.4 because only the alpha is replaced.
    auto* begun = UITweenAlpha::Begin(alpha, 0.0f, 0.25f);
    EXPECT_EQ(begun, alpha);
    EXPECT_FLOAT_EQ(begun->from, 1.0f);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.25f);
    EXPECT_FLOAT_EQ(image->GetColor().g, 0.4f);

    auto* bare = engine::GameObject::Create("bare")->AddComponent<UITweenAlpha>();
    // With neither a group nor a graphic to read from, the value reported is 1.
    EXPECT_FLOAT_EQ(bare->value(), 1.0f);
    bare->value(0.0f);  // nothing to drive: ignored
}

TEST_F(UITweenFamilyTest, SpineAlphaScalesByTheAlphaOfTheRunStart) {
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(engine::Color(1, 1, 1, 0.5f));
    auto* alpha = go->AddComponent<UITweenAlpha>();
    alpha->m_IsSpineGraphic = true;
    alpha->m_MultSpineAlpha = true;
    // The tween's value of 0.5 is multiplied by the image's starting alpha of 0.5, giving 0.25.
    alpha->Sample(0.5f, false);
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.25f);
    alpha->Sample(1.0f, true);
    // The factor is still the starting 0.5. Had it been read again from the image, now at 0.25,
    // the result would be 0.25.
    EXPECT_FLOAT_EQ(image->GetColor().a, 0.5f);
}

TEST_F(UITweenFamilyTest, ValueTweensDriveTheirComponents) {
    auto* image = go->AddComponent<engine::Image>();
    image->SetFillAmount(0.0f);
    UITweenerFill::Begin(go, 0.0f, 0.75f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 0.75f);

    auto* layout = go->AddComponent<engine::LayoutElement>();
    UITweenLayoutPreferredSize::Begin(go, 0.0f, {30, 40});
    EXPECT_FLOAT_EQ(layout->PreferredWidth(), 30.0f);
    EXPECT_FLOAT_EQ(layout->PreferredHeight(), 40.0f);

    auto* size = go->AddComponent<UITweenWidthHeight>();
    // This overload takes the tween component itself instead of the object, so it has to be added
    // first.
    UITweenWidthHeight::Begin(size, 0.0f, {200, 50});
    EXPECT_FLOAT_EQ(rt->SizeDelta().x, 200.0f);

    go->AddComponent<engine::Shadow>();
    auto* outline = go->AddComponent<engine::Outline>();
    outline->SetEffectDistance({1, 1});
    UITweenShadowDistance::Begin(go, 0.0f, {4, -4});
    // The object carries both effects. The exact lookup gets the plain shadow, which has moved to
    // 4, while the outline must keep its distance of 1.
    EXPECT_FLOAT_EQ(go->GetComponentExact<engine::Shadow>()->EffectDistance().x, 4.0f);
    EXPECT_FLOAT_EQ(outline->EffectDistance().x, 1.0f);

    auto* camObject = engine::GameObject::Create("cam");
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->fieldOfView = 60.0f;
    auto* fov = UITweenFOV::Begin(camObject, 1.0f, 30.0f);
    EXPECT_FLOAT_EQ(fov->from, 60.0f);
    // Halfway from the camera's own 60 to the target of 30 is 45.
    fov->Sample(0.5f, false);
    EXPECT_FLOAT_EQ(cam->fieldOfView, 45.0f);
}

TEST_F(UITweenFamilyTest, RotationsTakeAnglesInZeroTo360) {
    rt->SetLocalEulerAngles({0, 0, -90});
    auto* rotation = UITweenRotation::Begin(go, 1.0f, engine::Quaternion::Euler(0, 0, 90));
    // The angle of -90 is taken as 270. The tween then runs through the plain numbers, so its
    // middle is (270 + 90) / 2 = 180 and it does not turn through 0.
    ExpectNear(rotation->from, {0, 0, 270});
    ExpectNear(rotation->to, {0, 0, 90});
    rotation->Sample(0.5f, false);
    EXPECT_NEAR(rt->LocalEulerAngles().z, 180.0f, 1e-3f);

    auto* plain = engine::GameObject::Create("wheel");
    plain->transform()->SetLocalEulerAngles({0, -30, 0});
    auto* spin = Tween3DRotation::Begin(plain, 1.0f, {0, 720, 0});
    ExpectNear(spin->from, {0, 330, 0});
    // The start is brought into range, -30 becoming 330, but the target of 720 stays whole.
    // Reduced to 0, it would lose its full turns.
    ExpectNear(spin->to, {0, 720, 0});
}

TEST_F(UITweenFamilyTest, TransformTweenMovesBetweenTransformsAndReparents) {
    auto* target = engine::GameObject::Create("target");
    target->transform()->SetPosition({10, 0, 0});
    target->transform()->SetLocalScale({2, 2, 2});
    auto* mover = engine::GameObject::Create("mover");
    // The mover's own state is the start: position 0 and scale 1. Halfway to the target that gives
    // 5 and 1.5.
    auto* tween = UITweenTransform::Begin(mover, 1.0f, target->transform());
    tween->parentWhenFinished = true;
    tween->Sample(0.5f, false);
    ExpectNear(mover->transform()->Position(), {5, 0, 0});
    ExpectNear(mover->transform()->LocalScale(), {1.5f, 1.5f, 1.5f});
    // Only the finished sample changes the parent. The world position has to stay at 10
    // afterwards, although the new parent is itself moved and scaled by 2.
    tween->Sample(1.0f, true);
    EXPECT_EQ(mover->Parent(), target);
    ExpectNear(mover->transform()->Position(), {10, 0, 0});

    auto* idle = engine::GameObject::Create("idle")->AddComponent<UITweenTransform>();
    idle->Sample(1.0f, true);  // no target: nothing happens
    ExpectNear(idle->transform()->Position(), {0, 0, 0});
}

TEST_F(UITweenFamilyTest, VolumeSwitchesItsSourceByAudibilityAndNeedsOne) {
    auto* source = go->AddComponent<engine::AudioSource>();
    // A volume as low as 0.005 counts as silent and switches the source off. The second Begin, at
    // 0.5, has to switch it on again.
    auto* volume = UITweenVolume::Begin(go, 0.0f, 0.005f);
    EXPECT_FALSE(source->IsEnabled());
    UITweenVolume::Begin(go, 0.0f, 0.5f);
    EXPECT_TRUE(source->IsEnabled());
    EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
    EXPECT_EQ(volume->tweenGroup, 0);

    // Capturing starts before the tween is created, so the message is caught whether it comes on
    // creation or on the first read.
    engine::LogCapture log;
    auto* silent = engine::GameObject::Create("silent")->AddComponent<UITweenVolume>();
    // Without a source the value reads as 0, and the tween ends up disabled.
    EXPECT_FLOAT_EQ(silent->value(), 0.0f);
    EXPECT_TRUE(log.Has("TweenVolume needs an AudioSource to work with"));
    EXPECT_FALSE(silent->IsEnabled());
}

TEST_F(UITweenFamilyTest, SliderValueFollowsTheTween) {
    auto* slider = go->AddComponent<engine::Slider>();
    auto* tween = UITweenerSlider::Begin(go, 1.0f, 1.0f);
    // The start is the slider's present value; the middle of 0.5 on the way to 1 then follows from
    // a start of 0.
    EXPECT_FLOAT_EQ(tween->from, slider->Value());
    tween->Sample(0.5f, false);
    EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
}

TEST(UITweenRegistryTest, EveryTweenIsRegisteredWithTheBaseSettings) {
    // The names are the strings under which the types are registered. A new tween has to be added
    // here by hand to be covered.
    const char* names[] = {"UITweenAlpha", "UITweenColor", "UITweenerFill", "UITweenerSlider", "UITweenFOV",
                           "UITweenOrthoSize", "UITweenLayoutPreferredSize", "UITweenPosition", "UITweenRotation",
                           "Tween3DRotation", "UITweenScale", "UITweenShadowDistance", "UITweenTransform",
                           "UITweenVolume", "UITweenWidthHeight", "UITweenNumberCounter"};
    engine::Runtime runtime;
    auto* go = engine::RectTransform::Create("templated")->gameObject();
    for (const char* name : names) {
        const auto* type = engine::ComponentRegistry::Instance().Find(name);
        ASSERT_NE(type, nullptr) << name;
        // The cast gives null for a registered type that is not a tween. The assertion then ends
        // the test, since the lines below use the pointer.
        auto* tween = dynamic_cast<UITweenerBase*>(type->AddTo(go));
        ASSERT_NE(tween, nullptr) << name;
        EXPECT_TRUE(type->SetFieldText(tween, "duration", "0.25")) << name;
        EXPECT_TRUE(type->SetFieldText(tween, "method", "BounceOut")) << name;
        // The text becomes a curve from 0 to 1, and its middle value of 0.5 is checked below to
        // show that it was really read.
        EXPECT_TRUE(type->SetFieldText(tween, "animationCurve", "0 0 0 0; 1 1 0 0")) << name;
        EXPECT_FLOAT_EQ(tween->duration, 0.25f);
        EXPECT_EQ(tween->method, UITweenerBase::Method::BounceOut);
        EXPECT_FLOAT_EQ(tween->animationCurve.Evaluate(0.5f), 0.5f);
        // Only the presence of the field is checked, because its type differs between tweens: a
        // number, a vector or a colour.
        EXPECT_NE(type->FindField("from"), nullptr) << name;
    }
}
