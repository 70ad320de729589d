/*
 * Checks the tweens that answer a press, and the pulsing breath effect, by stepping the runtime in
 * fixed slices and reading the transform back. Each test adds one effect to a bare button object.
 * Press and release are sent by calling the pointer handlers directly, so no hit test is involved.
 * For the scale and position effects the tests also check that disabling them in the middle of a
 * press puts the button back at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "ui/UITweenBreath.h"
#include "ui/UITweenClickPosition.h"
#include "ui/UITweenClickScale.h"
#include "ui/UITweenClickTag.h"

namespace {
class UITweenEffectsTest : public ::testing::Test {
protected:
    void SetUp() override { runtime.Step(0.01f); }
    // Declared before rt because members are initialised in this order, so the button is created
    // while a runtime already exists.
    engine::Runtime runtime;
    engine::RectTransform* rt = engine::RectTransform::Create("button");
    engine::PointerEventData pointer;
};
}  // namespace

TEST_F(UITweenEffectsTest, ClickScalePressReachesItsTargetThenWobblesAboutIt) {
    auto* click = rt->gameObject()->AddComponent<UITweenClickScale>();
    click->OnPointerDown(pointer);
    std::vector<float> xs;
    for (int i = 0; i < 30; ++i) {
        runtime.Step(0.01f);
        xs.push_back(rt->LocalScale().x);
    }
    // The press goes from 1 to 0.98, so a quarter of the way is 1 - 0.02 / 4 = 0.995 and the next
    // step, at half, is 0.99.
    EXPECT_NEAR(xs[0], 0.995f, 1e-4f);  // a quarter of the way after 0.01 s
    EXPECT_NEAR(xs[1], 0.99f, 1e-4f);
    // The lowest point within the first 12 steps is expected near 0.98 - 0.0432 = 0.9368, well
    // under the target.
    EXPECT_NEAR(*std::min_element(xs.begin(), xs.begin() + 12), 0.98f - 0.06f * 0.72f, 0.01f);  // dips below
    EXPECT_GT(*std::max_element(xs.begin() + 10, xs.begin() + 20), 0.99f);  // and swings above
    EXPECT_FLOAT_EQ(xs.back(), 0.98f);
    EXPECT_FLOAT_EQ(rt->LocalScale().z, 1.0f);

    click->OnPointerUp(pointer);
    for (int i = 0; i < 30; ++i) runtime.Step(0.01f);
    EXPECT_FLOAT_EQ(rt->LocalScale().x, 1.0f);

    click->OnPointerDown(pointer);
    runtime.Step(0.01f);
    // No step follows, so the scale has to be restored by the disabling itself and not by a later
    // frame.
    click->SetEnabled(false);
    EXPECT_FLOAT_EQ(rt->LocalScale().x, 1.0f);
}

TEST_F(UITweenEffectsTest, ClickPositionNudgesAndReturnsToTheOriginalPosition) {
    rt->SetAnchoredPosition({10, 10});
    auto* click = rt->gameObject()->AddComponent<UITweenClickPosition>();
    click->OnPointerDown(pointer);
    for (int i = 0; i < 20; ++i) runtime.Step(0.01f);
    // The sum comes to 25, which is 15 above the starting height of 10.
    EXPECT_NEAR(rt->AnchoredPosition().y, 10.0f + 25.0f - 10.0f, 1e-4f);
    click->OnPointerUp(pointer);
    for (int i = 0; i < 20; ++i) runtime.Step(0.01f);
    EXPECT_FLOAT_EQ(rt->AnchoredPosition().y, 10.0f);

    click->OnPointerDown(pointer);
    runtime.Step(0.01f);
    click->SetEnabled(false);
    EXPECT_FLOAT_EQ(rt->AnchoredPosition().y, 10.0f);
}

TEST_F(UITweenEffectsTest, ClickTagSquashesTheHeight) {
    auto* click = rt->gameObject()->AddComponent<UITweenClickTag>();
    click->OnPointerDown(pointer);
    for (int i = 0; i < 20; ++i) runtime.Step(0.01f);
    EXPECT_FLOAT_EQ(rt->LocalScale().y, 0.9f);
    EXPECT_FLOAT_EQ(rt->LocalScale().x, 1.0f);
    click->OnPointerUp(pointer);
    for (int i = 0; i < 20; ++i) runtime.Step(0.01f);
    EXPECT_FLOAT_EQ(rt->LocalScale().y, 1.0f);
}

TEST_F(UITweenEffectsTest, BreathPulsesOnScaledTimeAndStopsAfterItsCycle) {
    auto* breath = rt->gameObject()->AddComponent<UITweenBreath>();
    breath->interval = 0.5f;
    breath->time = 0.5f;
    breath->Play();
    float peak = 1.0f;
    // Eight steps of 0.125 s make one second. The largest scale seen is kept because the pulse may
    // be on its way down again when the loop ends.
    for (int i = 0; i < 8; ++i) {
        runtime.Step(0.125f);
        peak = std::max(peak, rt->LocalScale().x);
    }
    EXPECT_NEAR(peak, 1.1f, 0.03f);

    engine::Time::SetTimeScale(0.0f);
    runtime.Step(0.125f);  // writes the step taken in the last scaled frame
    float frozen = rt->LocalScale().x;
    for (int i = 0; i < 8; ++i) runtime.Step(0.125f);
    EXPECT_FLOAT_EQ(rt->LocalScale().x, frozen);
    // Scaled time has to run again, or the cycle that is still open after Stop could not finish.
    engine::Time::SetTimeScale(1.0f);

    breath->Stop();
    // Stop does not cut the pulse off: these 5 s let the cycle run out until the scale is back at
    // 1.
    for (int i = 0; i < 40; ++i) runtime.Step(0.125f);
    EXPECT_FLOAT_EQ(rt->LocalScale().x, 1.0f);
    EXPECT_TRUE(breath->IsStopped());
}

TEST_F(UITweenEffectsTest, BreathResumesAfterItsObjectComesBack) {
    auto* breath = rt->gameObject()->AddComponent<UITweenBreath>();
    breath->Play();
    rt->gameObject()->SetActive(false);
    // No step is taken between switching the object and reading the state, so both changes have to
    // act at once.
    EXPECT_TRUE(breath->IsStopped());
    rt->gameObject()->SetActive(true);
    EXPECT_FALSE(breath->IsStopped());
    EXPECT_EQ(UITweenBreath::Get(rt->gameObject()), breath);
    UITweenBreath::DoDestroy(rt->gameObject());
    // The component is looked up again only after a frame has passed since DoDestroy.
    runtime.Step(0.01f);
    EXPECT_EQ(UITweenBreath::Get(rt->gameObject()), nullptr);
    EXPECT_FLOAT_EQ(rt->LocalScale().z, 0.0f);
}
