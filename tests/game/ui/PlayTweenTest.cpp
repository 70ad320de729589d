/*
 * Tests the component that plays a numbered group of tweens on a target and reports once when the
 * whole group is done. Events such as pointer, toggle or a direct Play start the group, each tween
 * reports its end back, and the finish goes to listeners and wired messages on a frame update. The
 * later tests put a page on top, whose animated show and hide find their group by name and wait
 * for its finish. Time moves only through the runtime's steps, so the frame counts matter.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MessageRegistry.h"
#include "engine/core/Runtime.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "ui/PlayTween.h"
#include "ui/UIComponent.h"
#include "ui/UITweenPosition.h"

using engine::Vector3;

namespace {
// Sets a field by its text form, as an enum name or number. A failed ASSERT here leaves only this
// helper, not the calling test, which goes on with the field unset.
void Set(engine::Component* c, const char* field, const std::string& text) {
    const auto* type = engine::ComponentRegistry::Instance().TypeOf(c);
    ASSERT_NE(type, nullptr);
    std::string error;
    ASSERT_TRUE(type->SetFieldText(c, field, text, &error)) << error;
}

class PlayTweenTest : public ::testing::Test {
protected:
    // A tween of the group moving x from 0 to 10 over the duration; idle until played.
    UITweenPosition* AddTween(engine::GameObject* on, float duration, int group = 1) {
        auto* tween = on->AddComponent<UITweenPosition>();
        tween->to = Vector3(10, 0, 0);
        tween->duration = duration;
        tween->tweenGroup = group;
        // Playing a group enables its tweens, so starting disabled lets the tests read IsEnabled
        // as the sign that a tween was played.
        tween->SetEnabled(false);
        return tween;
    }
    PlayTween* AddPlay(engine::GameObject* on, int group = 1) {
        auto* play = on->AddComponent<PlayTween>();
        Set(play, "mTweenGroup", std::to_string(group));
        // Every group made here adds to the same counter, so a test with several groups has to
        // reset it or count them together.
        play->onFinish().AddPersistentListener([this](PlayTween*) { ++finishes; });
        return play;
    }
    // Comes before `go` because members are built in declaration order and the object is made in
    // its initialiser.
    engine::Runtime runtime;
    engine::GameObject* go = engine::RectTransform::Create("button")->gameObject();
    engine::PointerEventData pointer;
    int finishes = 0;
};
}  // namespace

TEST_F(PlayTweenTest, FinishComesOnceWhenTheLastTweenEnds) {
    AddTween(go, 0.5f);
    AddTween(go, 1.0f);
    AddTween(go, 0.1f, 2);  // another group
    PlayTween* play = AddPlay(go);
    runtime.Step(0.1f);
    play->Play(true);
    EXPECT_TRUE(play->IsPlaying());
    // Four frames add up to the full 1.0 s of the longest tween, yet the finish comes in the
    // fifth: a run takes one frame more than its duration divided by the step. The 0.5 s tween has
    // ended by now and must not have reported for the group.
    for (int i = 0; i < 4; ++i) runtime.Step(0.25f);
    EXPECT_EQ(finishes, 0);
    runtime.Step(0.25f);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(play->IsPlaying());
    // Further frames show that the finish is not repeated.
    for (int i = 0; i < 3; ++i) runtime.Step(0.25f);
    EXPECT_EQ(finishes, 1);
}

TEST_F(PlayTweenTest, AnEmptyGroupFinishesAtTheNextFrameNotInsidePlay) {
    // No tween has group 7, so there is no tween end to wait for. The finish is still put off to a
    // frame, so the caller of Play does not get its callback before Play returns.
    PlayTween* play = AddPlay(go, 7);
    play->Play(true);
    EXPECT_EQ(finishes, 0);
    runtime.Step(0.1f);
    EXPECT_EQ(finishes, 1);
    runtime.Step(0.1f);
    EXPECT_EQ(finishes, 1);
}

TEST_F(PlayTweenTest, AnEmptyGroupThatDisablesItsTargetWaitsUntilTheTargetIsBack) {
    PlayTween* play = AddPlay(go, 7);
    Set(play, "mDisableWhenFinished", "DisableAfterForward");
    runtime.Step(0.1f);  // the first frame makes the own object the target
    play->Play(true);
    // With nothing to wait for, the target is switched off inside Play. It is also the object that
    // carries the group, so the waiting finish gets no frame update until the object is active
    // again.
    EXPECT_FALSE(go->ActiveSelf());
    runtime.Step(0.1f);
    EXPECT_EQ(finishes, 0);
    go->SetActive(true);
    runtime.Step(0.1f);
    EXPECT_EQ(finishes, 1);
}

TEST_F(PlayTweenTest, TweensEndingInsidePlayFinishOnceAtTheNextFrame) {
    auto* a = AddTween(go, 0.0f);
    AddTween(go, 0.0f);
    PlayTween* play = AddPlay(go);
    // Both zero-length tweens end while Play is still running. Their two reports must make one
    // finish, and it waits for the next frame like that of an empty group.
    play->Play(true);
    EXPECT_EQ(finishes, 0);
    EXPECT_FLOAT_EQ(a->value().x, 10.0f);  // a zero-length run shows its end
    runtime.Step(0.1f);
    EXPECT_EQ(finishes, 1);
}

TEST_F(PlayTweenTest, InactiveTargetWithDoNothingPlaysNothing) {
    auto* target = engine::RectTransform::Create("panel")->gameObject();
    auto* tween = AddTween(target, 0.5f);
    PlayTween* play = AddPlay(go);
    play->Play(true);  // no target: the own object
    runtime.Step(1.0f);
    EXPECT_EQ(finishes, 1);  // no tween on the button: an empty group

    auto* other = AddPlay(go, 1);
    // The target is an object reference, so it is set through the field's own setter and not as
    // text.
    engine::ComponentRegistry::Instance().TypeOf(other)->FindField("mTweenTarget")->set(other, target);
    target->SetActive(false);
    // Clears the finish of the first group, because both groups count into this field.
    finishes = 0;
    other->Play(true);
    runtime.Step(0.1f);
    // An inactive target with the default setting means no run at all: the tween is not enabled
    // and, unlike with an empty group, no finish follows.
    EXPECT_FALSE(tween->IsEnabled());
    EXPECT_EQ(finishes, 0);

    Set(other, "mIfDisabledOnPlay", "EnableThenPlay");
    // With EnableThenPlay the same call activates the target first and then starts its tween.
    other->Play(true);
    EXPECT_TRUE(target->ActiveSelf());
    EXPECT_TRUE(tween->IsEnabled());
}

TEST_F(PlayTweenTest, ExitPlaysReverseOnlyAfterAnEnter) {
    auto* tween = AddTween(go, 0.5f);
    PlayTween* play = AddPlay(go);
    Set(play, "mTrigger", "OnPointerExit");
    // No enter came before, so this exit is ignored.
    play->OnPointerExit(pointer);
    EXPECT_FALSE(tween->IsEnabled());
    // The trigger is the exit, so the enter starts nothing and only notes that the pointer is over
    // the object.
    play->OnPointerEnter(pointer);
    EXPECT_FALSE(tween->IsEnabled());
    play->OnPointerExit(pointer);
    EXPECT_TRUE(tween->IsEnabled());
    EXPECT_EQ(tween->direction(), Tween::Direction::Reverse);

    Set(play, "mPlayDirection", "Reverse");
    play->OnPointerEnter(pointer);
    play->OnPointerExit(pointer);
    // An exit plays against the configured direction: Forward gives a reverse run above, Reverse
    // gives a forward one here.
    EXPECT_EQ(tween->direction(), Tween::Direction::Forward);
}

TEST_F(PlayTweenTest, TwoEntersInARowPlayOnce) {
    AddTween(go, 0.0f);
    PlayTween* play = AddPlay(go);
    Set(play, "mTrigger", "OnPointerEnter");
    play->OnPointerEnter(pointer);
    // No exit came in between, so this is not a new enter and starts no second run.
    play->OnPointerEnter(pointer);
    runtime.Step(0.1f);
    EXPECT_EQ(finishes, 1);
}

TEST_F(PlayTweenTest, ToggleFalsePlaysReverseOnlyWhenTurnedOff) {
    auto* tween = AddTween(go, 0.5f);
    PlayTween* play = AddPlay(go);
    Set(play, "mTrigger", "OnToggleFalse");
    // The trigger picks one of the two toggle states; the other state leaves the tween alone.
    play->OnToggle(true);
    EXPECT_FALSE(tween->IsEnabled());
    play->OnToggle(false);
    EXPECT_TRUE(tween->IsEnabled());
    EXPECT_EQ(tween->direction(), Tween::Direction::Reverse);
}

TEST_F(PlayTweenTest, ATweenStoppedFromOutsideNeverReportsAndStopSilencesTheGroup) {
    auto* tween = AddTween(go, 0.5f);
    PlayTween* play = AddPlay(go);
    play->Play(true);
    runtime.Step(0.1f);
    tween->SetEnabled(false);
    for (int i = 0; i < 10; ++i) runtime.Step(0.1f);
    // The group counts the tweens it still waits for. One disabled from outside does not report
    // its end, so the count stays up and the group goes on saying it is playing until Play or Stop
    // is called.
    EXPECT_TRUE(play->IsPlaying());
    EXPECT_EQ(finishes, 0);

    play->Play(true);
    // Stop ends the wait and disables the tween without a finish, so listeners that need one must
    // not rely on it after a Stop.
    play->Stop();
    EXPECT_FALSE(play->IsPlaying());
    EXPECT_FALSE(tween->IsEnabled());
    for (int i = 0; i < 10; ++i) runtime.Step(0.1f);
    EXPECT_EQ(finishes, 0);
}

TEST_F(PlayTweenTest, DisableAfterForwardDeactivatesOnlyAfterAForwardRun) {
    auto* target = engine::RectTransform::Create("banner")->gameObject();
    AddTween(target, 0.2f);
    PlayTween* play = AddPlay(go);
    engine::ComponentRegistry::Instance().TypeOf(play)->FindField("mTweenTarget")->set(play, target);
    Set(play, "mDisableWhenFinished", "DisableAfterForward");
    runtime.Step(0.1f);
    // A reverse run first: five frames are more than its 0.2 s need, and the target must stay
    // active after it.
    play->Play(false);
    for (int i = 0; i < 5; ++i) runtime.Step(0.1f);
    EXPECT_TRUE(target->ActiveSelf());
    play->Play(true);
    runtime.Step(0.1f);
    runtime.Step(0.1f);
    EXPECT_TRUE(target->ActiveSelf());
    runtime.Step(0.1f);  // the tween ends in this frame's updates
    runtime.Step(0.1f);
    EXPECT_FALSE(target->ActiveSelf());
}

TEST_F(PlayTweenTest, AnExtraFinishReportIsLoggedAsAWarning) {
    engine::LogCapture log;
    PlayTween* play = AddPlay(go);
    // No run is open, so this report takes the count from 0 to -1. The text below has to match the
    // logged warning letter for letter.
    play->OnFinished(nullptr);
    EXPECT_TRUE(log.Has("mActive is navite:-1"));
}

TEST_F(PlayTweenTest, ResetRewindsTheGroupAndSetsThePointerFlags) {
    auto* tween = AddTween(go, 1.0f);
    PlayTween* play = AddPlay(go);
    Set(play, "mTrigger", "OnPointerEnter");
    play->Play(true);
    runtime.Step(0.5f);
    // Halfway through the run the tween goes back to its start, x = 0. The argument also marks the
    // pointer as being over the object, so the enter that follows is no new one and does not start
    // the group.
    play->ResetToBeginning(true);
    EXPECT_FLOAT_EQ(tween->value().x, 0.0f);
    play->OnPointerEnter(pointer);  // counted as already over
    EXPECT_FALSE(tween->tweenFactor() > 0.0f);
}

TEST_F(PlayTweenTest, LookupsByIdAndName) {
    PlayTween* a = AddPlay(go, 1);
    PlayTween* b = AddPlay(go, 2);
    Set(b, "mTweenName", "AnimationShow");
    // The number is matched against the group field, so 2 finds the second component and the
    // unused 9 gives null, as does a null object.
    EXPECT_EQ(PlayTween::GetPlayTween(go, 2), b);
    EXPECT_EQ(PlayTween::GetPlayTween(go, std::string("AnimationShow")), b);
    EXPECT_EQ(PlayTween::GetPlayTween(go, std::string("")), a);
    EXPECT_EQ(PlayTween::GetPlayTween(go, 9), nullptr);
    EXPECT_EQ(PlayTween::GetPlayTween(nullptr, 1), nullptr);
}

namespace {
// Counts the show and hide hooks, so the tests can tell them apart from the callbacks passed to
// the animated calls.
class ShowHidePage : public UIComponent {
public:
    int shows = 0;
    int hides = 0;

protected:
    void OnShow() override { ++shows; }
    void OnHide() override { ++hides; }
};
}  // namespace

TEST_F(PlayTweenTest, ShowOrHideGroupPlaysForwardToShowAndBackwardToHide) {
    auto* tween = AddTween(go, 0.2f);
    PlayTween* play = AddPlay(go);
    // One group with this name serves both ways, so hiding plays the same tween backwards instead
    // of needing a group of its own.
    Set(play, "mTweenName", "AnimationShowOrHide");
    auto* page = go->AddComponent<ShowHidePage>();
    go->SetActive(false);

    int shown = 0;
    // The object is activated at once, since its tween could not run on an inactive one, while the
    // callback waits for the group's finish.
    page->AnimationShow([&](UIComponent*) { ++shown; });
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_TRUE(page->pIsAnimationShow());
    // The 0.2 s tween needs three frames of 0.1 s; the fourth leaves room for the finish to
    // arrive.
    for (int i = 0; i < 4; ++i) runtime.Step(0.1f);
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(page->pIsAnimationShow());
    EXPECT_FLOAT_EQ(tween->value().x, 10.0f);

    int hidden = 0;
    page->AnimationHide([&](UIComponent*) { ++hidden; });
    EXPECT_TRUE(page->pIsAnimationHide());
    EXPECT_EQ(tween->direction(), Tween::Direction::Reverse);
    for (int i = 0; i < 4; ++i) runtime.Step(0.1f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(go->ActiveSelf());
    // The hide hook and the deactivation come after the reverse run, so the page stays visible
    // while it animates out.
    EXPECT_EQ(page->hides, 1);
}

TEST_F(PlayTweenTest, ShowDuringAHideRewindsTheGroupAndDropsTheHideCallback) {
    auto* tween = AddTween(go, 0.4f);
    PlayTween* play = AddPlay(go);
    Set(play, "mTweenName", "AnimationHide");
    auto* page = go->AddComponent<ShowHidePage>();
    runtime.Step(0.1f);
    int hidden = 0;
    page->AnimationHide([&](UIComponent*) { ++hidden; });
    runtime.Step(0.1f);
    // A plain Show in the middle of a hide cancels it: the flag falls, the tween returns to x = 0
    // and the pending callback is dropped.
    page->Show();
    EXPECT_FALSE(page->pIsAnimationHide());
    EXPECT_FLOAT_EQ(tween->value().x, 0.0f);
    // Six frames are 0.6 s, more than the 0.4 s tween would have needed, so a hide that was still
    // pending would show up below.
    for (int i = 0; i < 6; ++i) runtime.Step(0.1f);
    EXPECT_EQ(hidden, 0);
    EXPECT_TRUE(go->ActiveSelf());
    EXPECT_EQ(page->hides, 0);
}

TEST_F(PlayTweenTest, FollowsTheToggleOnItsObjectWhileEnabled) {
    auto* tween = AddTween(go, 0.5f);
    auto* toggle = go->AddComponent<engine::Toggle>();
    PlayTween* play = AddPlay(go);
    Set(play, "mTrigger", "OnToggleTrue");
    // OnToggle is not called by the test: the component listens to the toggle on its own object.
    toggle->SetIsOn(true);
    EXPECT_TRUE(tween->IsEnabled());
    EXPECT_EQ(tween->direction(), Tween::Direction::Forward);
    // Cleared by hand so that IsEnabled can show whether the next toggle change starts the tween
    // again.
    tween->SetEnabled(false);
    play->SetEnabled(false);
    // Off and then on gives a real change to true, which a disabled component has to ignore.
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    EXPECT_FALSE(tween->IsEnabled());
}

namespace {
// Receives the finish message a template wires to a group.
class ChainReceiver : public engine::Component {
public:
    int received = 0;
    void OnGroupDone() { ++received; }
};
// Runs during static initialisation, before the tests, so the method can be found by its text name
// when the finish message is sent. The constant exists only to make the registration run.
const bool kChainReceiverRegistered = [] {
    engine::MessageRegistry::Register<ChainReceiver>("OnGroupDone", &ChainReceiver::OnGroupDone);
    return true;
}();
}  // namespace

TEST_F(PlayTweenTest, TemplateWiredFinishMessagesReachTheirTargets) {
    AddTween(go, 0.2f);
    PlayTween* play = AddPlay(go);
    auto* receiverObject = engine::GameObject::Create("next");
    auto* receiver = receiverObject->AddComponent<ChainReceiver>();
    const auto* type = engine::ComponentRegistry::Instance().TypeOf(play);
    // Target objects and method names are two separate fields; here one target goes with one name.
    type->FindField("mOnFinishTargets")->set(play, std::vector<engine::GameObject*>{receiverObject});
    Set(play, "mOnFinishMethods", "OnGroupDone");
    play->Play(true);
    for (int i = 0; i < 5; ++i) runtime.Step(0.1f);
    EXPECT_EQ(receiver->received, 1);
    EXPECT_EQ(finishes, 1);
}

TEST_F(PlayTweenTest, WithoutAGroupShowAndHideActAtOnceAndAHideDuringAShowDropsTheShowCallback) {
    auto* page = go->AddComponent<ShowHidePage>();
    go->SetActive(false);
    int shown = 0, hidden = 0;
    page->AnimationShow([&](UIComponent*) { ++shown; });
    EXPECT_TRUE(page->pVisible());
    EXPECT_FALSE(page->pIsAnimationShow());
    page->AnimationHide([&](UIComponent*) { ++hidden; });
    EXPECT_FALSE(go->ActiveSelf());
    EXPECT_FALSE(page->pIsAnimationHide());
    for (int i = 0; i < 3; ++i) runtime.Step(0.1f);
    EXPECT_EQ(shown, 0);  // no group: the callbacks never run
    EXPECT_EQ(hidden, 0);
    // The hooks run even without a group. Only the callbacks depend on one, so code that must run
    // on every show belongs in the hook.
    EXPECT_EQ(page->shows, 1);
    EXPECT_EQ(page->hides, 1);

    // A show group and a hide group: hiding half-way through the show rewinds it and drops its callback.
    auto* showTween = AddTween(go, 0.4f, 1);
    // Separate group numbers keep the two apart, because Play starts the tweens of its group
    // number on the object; with one number the show would also play the hide's tween.
    Set(AddPlay(go, 1), "mTweenName", "AnimationShow");
    AddTween(go, 0.2f, 2);
    Set(AddPlay(go, 2), "mTweenName", "AnimationHide");
    page->AnimationShow([&](UIComponent*) { ++shown; });
    runtime.Step(0.1f);
    runtime.Step(0.1f);
    ASSERT_TRUE(page->pIsAnimationShow());
    // The second frame is the first to move the tween, and with 0.4 s to run it is still under
    // way.
    EXPECT_GT(showTween->value().x, 0.0f);
    page->AnimationHide([&](UIComponent*) { ++hidden; });
    EXPECT_FALSE(page->pIsAnimationShow());
    EXPECT_FLOAT_EQ(showTween->value().x, 0.0f);
    // 0.6 s covers both the 0.2 s hide and what was left of the show, so a show callback that was
    // still pending would have run by now.
    for (int i = 0; i < 6; ++i) runtime.Step(0.1f);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(go->ActiveSelf());
}
