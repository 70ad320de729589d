/*
 * Drives a tween base class through a probe subclass that stores each sample, so a test can
 * compare a whole sequence of factors instead of a moving object. Time reaches the probe in two
 * ways: runtime.Step advances the engine clock and updates enabled components, while direct
 * Atom_Update calls pass the time and the frame delta by hand. The usual order is to make a
 * disabled probe, set its public fields and then play it. The easing formulas are checked as plain
 * numbers, and the static helpers by the tween they find or create on an object.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "ui/UITweenerBase.h"

namespace {
// Records every sample it is given.
class ProbeTween : public UITweenerBase {
public:
    // In order of arrival: the factor after clamping, easing and curve, and whether the tween
    // reported its end with it.
    std::vector<std::pair<float, bool>> samples;
    // Counts runs of the base's subclass hook; a full play is expected to run it once, not once
    // per step.
    int childInits = 0;
    using UITweenerBase::Atom_Update;
    // The moment at which the delay is over, on the same clock as the first argument of
    // Atom_Update.
    float StartTime() const { return mStartTime; }

protected:
    void OnUpdate(float factor, bool isFinished) override { samples.emplace_back(factor, isFinished); }
    void ChildInit() override { ++childInits; }
};

class UITweenerBaseTest : public ::testing::Test {
protected:
    // A probe whose first frame has passed, idle and waiting to be played.
    ProbeTween* MakeIdle(float duration = 2.0f) {
        auto* tween = object->AddComponent<ProbeTween>();
        tween->duration = duration;
        // Disabled before a step can run, so samples stays empty until a test plays the probe or
        // calls it directly.
        tween->SetEnabled(false);
        return tween;
    }
    // Members are initialised in declaration order, so the runtime already exists when Create runs
    // on the next line.
    engine::Runtime runtime;
    engine::GameObject* object = engine::GameObject::Create("tweened");
};
}  // namespace

TEST_F(UITweenerBaseTest, OnceRunSamplesEachStepThenFinishesOnTheUpdateAfterReachingOne) {
    ProbeTween* tween = MakeIdle(2.0f);
    int finishes = 0;
    tween->AddOnFinished({this, [&](UITweenerBase* t) {
                              EXPECT_EQ(t, tween);
                              EXPECT_EQ(UITweenerBase::current, tween);
                              ++finishes;
                          }});
    runtime.Step(0.5f);
    tween->Play();
    for (int i = 0; i < 6; ++i) runtime.Step(0.5f);

    // Each 0.5 s step is a quarter of the 2 s duration. Landing exactly on 1.0 is not yet the end:
    // that sample has the flag off, and the next update, which would pass 1, gives the clamped 1.0
    // again with the flag on and raises the event.
    std::vector<std::pair<float, bool>> expected{{0.0f, false}, {0.0f, false}, {0.25f, false}, {0.5f, false},
                                                 {0.75f, false}, {1.0f, false}, {1.0f, true}};
    EXPECT_EQ(tween->samples, expected);  // the second 0 is the first-frame step
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(tween->IsEnabled());
    EXPECT_EQ(tween->childInits, 1);
    // The static current names the tween while its listeners run, as checked in the callback, and
    // is cleared afterwards.
    EXPECT_EQ(UITweenerBase::current, nullptr);
}

TEST_F(UITweenerBaseTest, DelayHoldsTheFactorThenTheFullFrameTimeCounts) {
    ProbeTween* tween = MakeIdle(1.0f);
    tween->delay = 0.5f;
    // The first update fixes the start time at 10.0 + 0.5 = 10.5, so the one at 10.4 is held back
    // and gives no sample.
    tween->Atom_Update(10.0f, 0.0f);
    tween->Atom_Update(10.4f, 0.4f);
    EXPECT_TRUE(tween->samples.empty());
    // Just 0.1 s has passed since 10.5, yet the whole delta is added: 0.2 / 1.0 gives a factor of
    // 0.2.
    tween->Atom_Update(10.6f, 0.2f);
    ASSERT_EQ(tween->samples.size(), 1u);
    EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.2f);
    EXPECT_FLOAT_EQ(tween->StartTime(), 10.5f);
}

TEST_F(UITweenerBaseTest, ReplayKeepsARunningTweenButRestartsAFinishedOne) {
    ProbeTween* tween = MakeIdle(1.0f);
    tween->delay = 0.25f;
    runtime.Step(0.25f);
    tween->Play();
    float startTime = tween->StartTime();
    runtime.Step(0.5f);
    runtime.Step(0.25f);
    // Both steps count in full, 0.5 + 0.25, although the first also covers the 0.25 s delay.
    EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.75f);
    // Playing a tween that is already under way must not arm the delay again or move the factor.
    tween->Play();
    EXPECT_FLOAT_EQ(tween->StartTime(), startTime);
    EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.75f);
    // Going from 0.75 past 1 takes two updates, one to land on 1.0 and one to end; further steps
    // find the tween disabled.
    for (int i = 0; i < 4; ++i) runtime.Step(0.25f);
    ASSERT_FALSE(tween->IsEnabled());
    // After the reset, Play takes a new start time from the current clock, so the delay is served
    // again.
    tween->ResetToBeginning(true);
    tween->Play();
    EXPECT_FLOAT_EQ(tween->StartTime(), engine::Time::UnscaledTime() + 0.25f);
}

TEST_F(UITweenerBaseTest, PingPongTurnsAndLoopWraps) {
    ProbeTween* pingPong = MakeIdle(1.0f);
    pingPong->style = UITweenerBase::Style::PingPong;
    pingPong->tweenFactor(0.9f);
    // A zero delta moves nothing but sets the start time to 0, so the update at 0.3 counts in
    // full.
    pingPong->Atom_Update(0.0f, 0.0f);
    pingPong->Atom_Update(0.3f, 0.3f);
    // 0.9 + 0.3 = 1.2 overshoots by 0.2, which is folded back to 1 - 0.2 = 0.8 and turns the
    // direction.
    EXPECT_NEAR(pingPong->tweenFactor(), 0.8f, 1e-5f);
    EXPECT_EQ(pingPong->direction(), Tween::Direction::Reverse);

    ProbeTween* loop = MakeIdle(1.0f);
    loop->style = UITweenerBase::Style::Loop;
    loop->tweenFactor(0.9f);
    loop->Atom_Update(0.0f, 0.0f);
    loop->Atom_Update(0.3f, 0.3f);
    // The same 1.2 loses its whole part and goes on from 0.2, with no end reported.
    EXPECT_NEAR(loop->tweenFactor(), 0.2f, 1e-5f);
    EXPECT_TRUE(loop->samples.back().second == false);
}

TEST_F(UITweenerBaseTest, LoopPlayedBackwardsStopsAtZeroStillEnabled) {
    ProbeTween* loop = MakeIdle(1.0f);
    loop->style = UITweenerBase::Style::Loop;
    runtime.Step(0.1f);
    loop->tweenFactor(0.5f);
    loop->PlayReverse();
    int finishes = 0;
    loop->AddOnFinished({this, [&](UITweenerBase*) { ++finishes; }});
    // Five steps of 0.25 are more than the 0.5 left on the way down, so the factor drops below
    // zero.
    for (int i = 0; i < 5; ++i) runtime.Step(0.25f);
    EXPECT_LT(loop->tweenFactor(), 0.0f);  // not wrapped
    // The stored factor is negative, but Sample clamps it, so the subclass still receives 0.
    EXPECT_FLOAT_EQ(loop->samples.back().first, 0.0f);
    EXPECT_TRUE(loop->IsEnabled());
    EXPECT_EQ(finishes, 0);
}

TEST_F(UITweenerBaseTest, ATweenEndingInsideAnotherFinishRaisesNoEventOfItsOwn) {
    ProbeTween* first = MakeIdle(0.5f);
    ProbeTween* second = MakeIdle(0.5f);
    int secondFinishes = 0;
    second->AddOnFinished({this, [&](UITweenerBase*) { ++secondFinishes; }});
    first->AddOnFinished({this, [&](UITweenerBase*) {
                              // Puts the second tween at its end; the 0.1 s update on a 0.5 s
                              // duration then adds 0.2 and carries it past 1 while the first
                              // tween's event is still being raised.
                              second->tweenFactor(1.0f);
                              second->Play();
                              second->Atom_Update(engine::Time::UnscaledTime(), 0.1f);
                          }});
    runtime.Step(0.1f);
    first->Play();
    runtime.Step(1.0f);
    // The nested end still disables the tween and passes the finished flag; just its listeners are
    // left out.
    EXPECT_FALSE(second->IsEnabled());
    EXPECT_TRUE(second->samples.back().second);
    EXPECT_EQ(secondFinishes, 0);
}

TEST_F(UITweenerBaseTest, ResetToBeginningFollowsTheDirection) {
    ProbeTween* tween = MakeIdle(1.0f);
    tween->PlayReverse();
    // Reverse play begins at 1, so that is the value sampled. Passing true takes 0 as the
    // beginning even though the tween was last played in reverse.
    tween->ResetToBeginning();
    EXPECT_EQ(tween->samples.back(), std::make_pair(1.0f, false));
    tween->ResetToBeginning(true);
    EXPECT_EQ(tween->samples.back(), std::make_pair(0.0f, false));
}

TEST_F(UITweenerBaseTest, ChangedDurationTakesEffectAtTheNextReadKeepingTheSign) {
    ProbeTween* tween = MakeIdle(2.0f);
    EXPECT_FLOAT_EQ(tween->amountPerDelta(), 0.5f);
    tween->PlayReverse();
    // duration is a plain field, so the rate is worked out again on reading: 1 / 0.25 = 4, with
    // the minus sign of reverse play kept.
    tween->duration = 0.25f;
    EXPECT_FLOAT_EQ(tween->amountPerDelta(), -4.0f);
    // A zero duration gives a fixed rate of 1000 instead of a division by zero.
    tween->duration = 0.0f;
    EXPECT_FLOAT_EQ(tween->amountPerDelta(), -1000.0f);
}

TEST_F(UITweenerBaseTest, ZeroDurationPlayEndsOnTheEndOfItsDirectionAndFinishes) {
    ProbeTween* tween = MakeIdle(0.0f);
    int finishes = 0;
    tween->AddOnFinished({this, [&](UITweenerBase*) { ++finishes; }});
    // No step is run here: with a zero duration, Play itself samples the end and raises the event
    // before it returns.
    tween->Play(true);
    EXPECT_EQ(tween->samples.back(), std::make_pair(1.0f, true));
    EXPECT_FALSE(tween->IsEnabled());
    tween->Play(false);
    EXPECT_EQ(tween->samples.back(), std::make_pair(0.0f, true));
    EXPECT_EQ(finishes, 2);
}

TEST_F(UITweenerBaseTest, FinishListenersAreKeyedAndAddedOnce) {
    ProbeTween* tween = MakeIdle(0.0f);
    int calls = 0;
    // The key is this, so adding the same callback a second time leaves one listener, and removal
    // finds it again.
    UITweenerBase::FinishCallback callback{this, [&](UITweenerBase*) { ++calls; }};
    tween->AddOnFinished(callback);
    tween->AddOnFinished(callback);
    int persistent = 0;
    tween->onFinished().AddPersistentListener([&](UITweenerBase*) { ++persistent; });
    tween->Play();
    EXPECT_EQ(calls, 1);
    tween->RemoveOnFinished(callback);
    tween->Play();
    EXPECT_EQ(calls, 1);
    // Clears keyed listeners but not persistent ones, which is why persistent reaches 3 after
    // three plays.
    tween->RemoveAllOnFinished();
    tween->Play();
    EXPECT_EQ(persistent, 3);
}

TEST_F(UITweenerBaseTest, SampleClampsTheFactorAndAppliesTheCurveUnlessTurnedOff) {
    ProbeTween* tween = MakeIdle(1.0f);
    tween->Sample(-0.5f, false);
    tween->Sample(1.5f, false);
    EXPECT_FLOAT_EQ(tween->samples[0].first, 0.0f);
    EXPECT_FLOAT_EQ(tween->samples[1].first, 1.0f);

    tween->method = UITweenerBase::Method::BackIn;
    // BackIn dips below zero here: 0.42 * 0.42 * (2.70158 * 0.42 - 1.70158) is about -0.1. The
    // curve cuts that to 0, and without it the raw value comes through.
    tween->Sample(0.42f, false);
    EXPECT_FLOAT_EQ(tween->samples.back().first, 0.0f);  // the default curve holds its ends
    tween->withoutCurve = true;
    tween->Sample(0.42f, false);
    EXPECT_LT(tween->samples.back().first, -0.09f);
}

TEST(UITweenerEaseTest, ValueTable) {
    using M = UITweenerBase::Method;
    struct Case {
        M method;
        // Squares the sine easings: EaseIn at 0.5 gives about 0.293, and 0.086 when steeper.
        bool steeper;
        float a;
        float expected;
    };
    // Many rows sit on the ends or where a piecewise formula changes piece, such as BounceIn at
    // 0.545454, where the squared term is zero and 0.75 remains. The last row shows that an
    // unknown method returns its input unchanged.
    const Case cases[] = {
        {M::Linear, false, 0.3f, 0.3f},
        {M::EaseIn, false, 0.5f, 1.0f - std::sin(0.5f * 1.5707964f)},
        {M::EaseIn, true, 0.5f, std::pow(1.0f - std::sin(0.5f * 1.5707964f), 2.0f)},
        {M::EaseOut, false, 0.5f, std::sin(0.5f * 1.5707964f)},
        {M::EaseOut, true, 0.5f, 1.0f - std::pow(1.0f - std::sin(0.5f * 1.5707964f), 2.0f)},
        {M::EaseInOut, false, 0.25f, 0.25f - 1.0f / 6.2831855f},
        {M::EaseInOut, true, 0.5f, 0.5f},
        {M::EaseInOut, true, 0.0f, 0.0f},
        {M::BounceIn, false, 0.0f, 0.0f},
        {M::BounceIn, false, 0.545454f, 0.75f},
        {M::BounceIn, false, 0.363636f, 7.5625f * (0.363636f - 0.545454f) * (0.363636f - 0.545454f) + 0.75f},
        {M::BounceIn, false, 1.0f, 7.5625f * (1.0f - 0.9545454f) * (1.0f - 0.9545454f) + 0.984375f},
        {M::BounceOut, false, 1.0f, 1.0f},
        {M::BackIn, false, 0.42f, 0.42f * 0.42f * (2.70158f * 0.42f - 1.70158f)},
        {M::BackIn, false, 1.0f, 1.0f},
        {M::BackOut, false, 0.0f, 0.0f},
        {M::BackOut, false, 0.5f, 0.25f * (2.70158f * -0.5f + 1.70158f) + 1.0f},
        {M::ElasticIn, false, 0.0f, 0.0f},
        {M::ElasticIn, false, 1.0f, 1.0f},
        {M::ElasticIn, false, 0.9f, std::pow(2.0f, -1.0f) * std::sin((0.9f - 1.0f - 0.025f) * -1.5707964f / 0.1f)},
        {M::ElasticOut, false, 0.1f, std::pow(2.0f, -1.0f) * std::sin((0.1f - 0.025f) * 1.5707964f / 0.1f) + 1.0f},
        {M::SineIn, false, 0.5f, 1.0f - std::cos(0.25f * 3.1415927f)},
        {M::SineOut, false, 0.5f, std::sin(0.25f * 3.1415927f)},
        {static_cast<M>(42), false, 0.7f, 0.7f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(UITweenerBase::Ease(c.method, c.steeper, c.a), c.expected, 1e-6f)
            << static_cast<int>(c.method) << " at " << c.a;
    EXPECT_NEAR(UITweenerBase::Ease(M::BackIn, false, 0.42f), -0.1f, 0.01f);
    EXPECT_NEAR(UITweenerBase::Ease(M::BounceIn, false, 1.0f), 1.0f, 1e-3f);
}

TEST_F(UITweenerBaseTest, BeginPicksGroupZeroAndRearmsIt) {
    auto* grouped = object->AddComponent<ProbeTween>();
    grouped->tweenGroup = 3;
    grouped->SetEnabled(false);
    // Group 3 does not match, so a new tween is added in group 0 and the existing one stays
    // disabled.
    ProbeTween* begun = UITweenerBase::Begin<ProbeTween>(object, 0.5f);
    EXPECT_NE(begun, grouped);
    EXPECT_EQ(begun->tweenGroup, 0);
    EXPECT_FALSE(grouped->IsEnabled());
    EXPECT_EQ(object->GetComponents<ProbeTween>().size(), 2u);

    begun->style = UITweenerBase::Style::PingPong;
    begun->withoutCurve = true;
    begun->delay = 0.2f;
    begun->SetEnabled(false);
    // The second call finds the same tween and resets its style and curve switch, but leaves the
    // delay as it was set.
    EXPECT_EQ(UITweenerBase::Begin<ProbeTween>(object, 1.0f), begun);
    EXPECT_EQ(begun->style, UITweenerBase::Style::Once);
    EXPECT_FALSE(begun->withoutCurve);
    EXPECT_FLOAT_EQ(begun->delay, 0.2f);
    EXPECT_TRUE(begun->IsEnabled());
    EXPECT_FLOAT_EQ(begun->amountPerDelta(), 1.0f);
}

TEST_F(UITweenerBaseTest, BeginWithZeroDurationSamplesTheEndWithoutFinishEvent) {
    ProbeTween* tween = UITweenerBase::Begin<ProbeTween>(object, 0.0f);
    int finishes = 0;
    // Added after Begin has already ended the tween, so the count covers the step that follows, in
    // which a disabled tween raises nothing.
    tween->AddOnFinished({this, [&](UITweenerBase*) { ++finishes; }});
    EXPECT_EQ(tween->samples.back(), std::make_pair(1.0f, true));
    EXPECT_FALSE(tween->IsEnabled());
    runtime.Step(0.1f);
    EXPECT_EQ(finishes, 0);
}

TEST_F(UITweenerBaseTest, LookupsByGroupNameAndChildren) {
    auto* a = object->AddComponent<ProbeTween>();
    a->tweenGroup = 1;
    a->tweenName = "Move";
    auto* b = object->AddComponent<ProbeTween>();
    b->tweenGroup = 2;
    auto* child = engine::GameObject::Create("child", object);
    child->SetActive(false);
    auto* c = child->AddComponent<ProbeTween>();
    c->tweenGroup = 2;

    // With no group given, the first tween is returned although its group is 1. Name lookup is
    // case-sensitive, and a null object gives null or an empty list.
    EXPECT_EQ(UITweenerBase::GetTween(object), a);
    EXPECT_EQ(UITweenerBase::GetTween<ProbeTween>(object, 2), b);
    EXPECT_EQ(UITweenerBase::GetTween<ProbeTween>(object, std::string("Move")), a);
    EXPECT_EQ(UITweenerBase::GetTween(object, std::string("move")), nullptr);
    EXPECT_EQ(UITweenerBase::GetTween(object, 7), nullptr);
    EXPECT_EQ(UITweenerBase::GetTween(nullptr), nullptr);
    EXPECT_EQ(UITweenerBase::GetTweens(object, 2), std::vector<UITweenerBase*>{b});
    EXPECT_TRUE(UITweenerBase::GetTweens(nullptr, 2).empty());
    // The inactive child is searched too, and its tween comes after the parent's own.
    EXPECT_EQ(UITweenerBase::GetTweensInChildren<ProbeTween>(object, 2), (std::vector<ProbeTween*>{b, c}));
}
