// The first race's lesson and choice of steering, and the guide's overlay.
#include "RacePagesTestEnv.h"

#include "data/archive/LocalStorgeConst.h"
#include "engine/math/Quaternion.h"
#include "ui/EventDragListener.h"
#include "ui/UITweenPosition.h"
#include "ui_race/UIPFirstGameTeach.h"
#include "ui_race/UIPFirstSetControl.h"
#include "ui_race/UIPGuideNPC.h"

namespace race_pages_test {
namespace {

// Plays the lesson, the choice of steering and the guide's overlay through direct calls and
// simulated clicks, running frames in between so that animations can finish. The first fixture
// puts every test into a paused first race with the HUD open; the lesson leads to the choice, and
// confirming that either starts the controls guide or releases the race. Tests that loop over
// cases reuse the same pages, so each round has to restore the pause, the first-game flag and the
// selection for the next. The second fixture measures the guide's arrow and text against a target
// of known size.
class FirstRacePagesTest : public RacePagesTest {
protected:
    // Both the flag and the pause are needed: CountdownBegan is true only when both are gone, so a
    // test starts with it false.
    void SetUp() override {
        RacePagesTest::SetUp();
        Archive().pIsFirstInGame(true);
        hud = OpenHud();
        LogicGame::instance().PauseGame(true);
    }
    // The 0.3 s let the show animation pass before a test clicks.
    UIPFirstSetControl* OpenChoice() {
        auto* choice = UISystem::instance().CreateAndGetUIPage<UIPFirstSetControl>("QyxUI/Page/");
        EXPECT_NE(choice, nullptr);
        choice->AnimationShow();
        RunFor(0.3f);
        return choice;
    }
    /// The countdown began: the race resumed and the first-game flag is gone.
    static bool CountdownBegan() { return !LogicGame::instance().mPause && !Archive().pIsFirstInGame(); }

    // Opened by SetUp; the tests read the steering mode's icon from it.
    UIPRaceMenu* hud = nullptr;
};

TEST_F(FirstRacePagesTest, EveryWayOutOfTheLessonOpensTheChoice) {
    auto* lesson = UISystem::instance().CreateAndGetUIPage<UIPFirstGameTeach>("QyxUI/Page/");
    ASSERT_NE(lesson, nullptr);
    EXPECT_FALSE(lesson->pDrag()->ActiveSelf());
    // Looks the page up on every call, since it may not exist before the first way out; a missing
    // page counts as not shown.
    auto choiceShown = [] {
        auto* choice = UISystem::instance().GetUIPage<UIPFirstSetControl>();
        return choice && choice->pVisible();
    };
    // The go button plays the hide animation first; a tap on the drag image hides at once; a drag animates.
    for (int way = 0; way < 3; ++way) {
        lesson->AnimationShow();
        RunFor(0.3f);
        engine::PointerEventData data;
        if (way == 0) Click(lesson->pBtnGO());
        else if (way == 1) lesson->UIPointerClick(data, lesson->pDrag());
        else lesson->pDrag()->GetComponentExact<EventDragListener>()->onDrag(data, lesson->pDrag());
        // Checked before any further frame: only the tap (way 1) has opened the choice by now,
        // while ways 0 and 2 still wait for the lesson's hide animation.
        EXPECT_EQ(choiceShown(), way == 1) << way;
        RunFor(0.3f);
        EXPECT_FALSE(lesson->pVisible()) << way;
        EXPECT_TRUE(choiceShown()) << way;
        // Hidden again so the next round starts without it; left open after way 1, it would fail
        // way 2's check that the choice is not up yet.
        UISystem::instance().GetUIPage<UIPFirstSetControl>()->Hide();
    }
    // The race stays paused throughout.
    EXPECT_TRUE(LogicGame::instance().mPause);
    // Neither page deletes itself.
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPFirstGameTeach>(), lesson);
}

TEST_F(FirstRacePagesTest, TheChoiceSetsStoresAtOnceAndHandsOverToTheControlGuide) {
    struct Case {
        std::vector<int> taps;  // 1 tilt, 2 touch
        int32_t mode;
    };
    // No tap keeps tilt, mode 0. The last tap wins, so 2 then 1 gives 0, and a repeated tap does
    // not toggle: 1, 2, 2 stays at 1.
    const Case cases[] = {{{}, 0}, {{2, 1}, 0}, {{2}, 1}, {{1, 2, 2}, 1}};
    for (const Case& c : cases) {
        UIPFirstSetControl* choice = OpenChoice();
        EXPECT_TRUE(choice->pKuang1()->ActiveSelf());
        for (int tap : c.taps) Click(tap == 1 ? choice->pBtn1() : choice->pBtn2());
        EXPECT_EQ(choice->pKuang2()->ActiveSelf(), c.mode == 1);
        EXPECT_EQ(choice->pKuang1()->ActiveSelf(), c.mode == 0);
        Click(choice->pBtnSelect());
        // The mode has to reach the game, the HUD's icon and the flushed store straight after the
        // click, with no frames run in between here.
        EXPECT_EQ(LogicGame::GetCtrMode(), c.mode);
        EXPECT_EQ(SpriteAt(hud, "ImgCtrMode"), c.mode ? "touch" : "gravity");
        EXPECT_EQ(store.flushedInts[std::string(LocalStorgeConst::KEYSTORE_CTRL_MODE)], c.mode);
        // The controls guide's talk comes first, over the paused race; its end starts the countdown.
        ASSERT_TRUE(NewbieGuideMgr::IsNewbieGuiding());
        EXPECT_EQ(NewbieGuideMgr::instance()->pStep(), EGuideStep::CTRL);
        EXPECT_FALSE(CountdownBegan());
        ASSERT_TRUE(TapThroughControlGuide());
        EXPECT_TRUE(CountdownBegan());
        EXPECT_EQ(UISystem::instance().pUIMask(), nullptr);
        RunFor(0.3f);
        EXPECT_FALSE(choice->pVisible());
        // The next case is a first race again; the page keeps its last choice.
        Archive().pIsFirstInGame(true);
        // Undoes the countdown's start; otherwise CountdownBegan would already be true when the
        // next case checks that the guide holds it back.
        LogicGame::instance().PauseGame(true);
        // Puts the selection back to tilt, which the next case expects on opening. After the case
        // {2} the page would otherwise open with touch framed.
        Click(choice->pBtn1());
    }
}

// Confirming must leave the guide state as it was: a running guide goes on, and a finished
// controls guide is not started again.
TEST_F(FirstRacePagesTest, WithoutAGuideStepTheCountdownStartsAtOnce) {
    struct Case {
        bool guiding, ctrlFinished;
    };
    // Another guide running, or the controls guide stored as finished.
    const Case cases[] = {{true, false}, {false, true}};
    for (const Case& c : cases) {
        if (c.guiding) NewbieGuideMgr::Init();
        // Written in both cases, so in the first one only the running guide can be what keeps the
        // controls guide away.
        PlayerArchiveMgr::instance().SaveIsGuideCtrlFinish(c.ctrlFinished);
        UIPFirstSetControl* choice = OpenChoice();
        Click(choice->pBtnSelect());
        EXPECT_EQ(NewbieGuideMgr::IsNewbieGuiding(), c.guiding);
        EXPECT_EQ(UISystem::instance().pUIMask(), nullptr);
        EXPECT_TRUE(CountdownBegan());
        // Ends the first case's guide, or the second would find one running where it expects none.
        NewbieGuideMgr::DoDestroy();
        RunFor(0.3f);
        Archive().pIsFirstInGame(true);
        LogicGame::instance().PauseGame(true);
    }
}

class GuideNPCTest : public RacePagesTest {
protected:
    /// A target control of 200 x 100 units somewhere on the screen.
    engine::RectTransform* Target() {
        // Placed off the origin, so a position not taken from the target shows up; half its size,
        // 100 by 50, returns in the expected offsets.
        engine::RectTransform* target = engine::RectTransform::Create("Target", UISystem::instance().pUIRootRectTransform());
        objects.emplace_back(target->gameObject());
        target->SetSizeDelta({200.0f, 100.0f});
        target->SetAnchoredPosition({-300.0f, 120.0f});
        return target;
    }
    // Subtracts anchored positions as they are, so both rects must be measured from the same
    // reference point.
    static engine::Vector2 Offset(engine::RectTransform* rect, engine::RectTransform* target) {
        engine::Vector2 at = rect->AnchoredPosition(), from = target->AnchoredPosition();
        return at - from;
    }
};

TEST_F(GuideNPCTest, TheArrowStandsBesideTheTargetAndBobsTowardsIt) {
    UIPGuideNPC* guide = UIPGuideNPC::Create();
    ASSERT_NE(guide, nullptr);
    // Shown at once, without animation.
    EXPECT_TRUE(guide->pVisible());
    EXPECT_FALSE(guide->pIsAnimationShow());
    engine::RectTransform* target = Target();
    // The second identical call must give the same numbers; offsets that added up would put the
    // arrow at 200.
    for (int call = 0; call < 2; ++call) {
        guide->ShowArrow(target, GuideDirType::RIGHT, "Tap here");
        engine::Vector2 arrow = Offset(guide->pArrow(), target);
        engine::Vector2 tip = Offset(guide->pArrowTextBg(), target);
        EXPECT_NEAR(arrow.x, 100.0f, 0.01f) << call;
        EXPECT_NEAR(arrow.y, 0.0f, 0.01f) << call;
        // The text stands 310 beyond the arrow: 100 + 310 = 410.
        EXPECT_NEAR(tip.x, 410.0f, 0.01f) << call;
        auto* bob = guide->pArrow()->gameObject()->GetComponent<UITweenPosition>();
        EXPECT_NEAR(bob->from.x, guide->pArrow()->AnchoredPosition().x, 0.01f);
        // The tween starts at the arrow's resting place and ends 40 further along x, from 100 to
        // 140 off the target's centre.
        EXPECT_NEAR(bob->to.x - bob->from.x, 40.0f, 0.01f);
        EXPECT_NEAR(bob->to.y - bob->from.y, 0.0f, 0.01f);
        EXPECT_NEAR(guide->pArrow()->LocalEulerAngles().z, 180.0f, 0.01f);
        EXPECT_TRUE(guide->pArrowTextBg()->gameObject()->ActiveSelf());
        EXPECT_EQ(TextAt(guide, "ImgArrowText/Text_Desc"), "Tap here");
    }

    // An empty text hides the text box, yet it is still placed: 50 for half the height plus 220
    // gives 270.
    guide->ShowArrow(target, GuideDirType::UP_LEFT, "");
    EXPECT_NEAR(Offset(guide->pArrow(), target).x, -100.0f, 0.01f);
    EXPECT_NEAR(Offset(guide->pArrow(), target).y, 50.0f, 0.01f);
    EXPECT_NEAR(Offset(guide->pArrowTextBg(), target).y, 270.0f, 0.01f);
    auto* bob = guide->pArrow()->gameObject()->GetComponent<UITweenPosition>();
    // The diagonal swing keeps its length of 40, split evenly over both axes: 40 / √2 = 28.28.
    EXPECT_NEAR(bob->to.x - bob->from.x, -28.28f, 0.01f);
    EXPECT_NEAR(bob->to.y - bob->from.y, 28.28f, 0.01f);
    EXPECT_FALSE(guide->pArrowTextBg()->gameObject()->ActiveSelf());

    // Another direction leaves both on the target's centre, the tween and the turn as they were.
    engine::Vector3 before = bob->to;
    guide->ShowArrow(target, static_cast<GuideDirType>(9), "");
    // Zero, not the -100 and 50 of the call before: nothing of an earlier placement is kept.
    EXPECT_NEAR(Offset(guide->pArrow(), target).Magnitude(), 0.0f, 0.01f);
    EXPECT_NEAR(Offset(guide->pArrowTextBg(), target).Magnitude(), 0.0f, 0.01f);
    EXPECT_EQ(bob->to, before);

    guide->HideArrow();
    EXPECT_FALSE(guide->pArrow()->gameObject()->ActiveSelf());
    EXPECT_FALSE(guide->pArrowTextBg()->gameObject()->ActiveSelf());
}

TEST_F(GuideNPCTest, TalkShowsAndHidesAndTheOverlayGoesWhenItHides) {
    UIPGuideNPC* guide = UIPGuideNPC::Create();
    guide->ShowNPCTalk("Hello!");
    EXPECT_TRUE(guide->pTalkContain()->gameObject()->ActiveSelf());
    EXPECT_EQ(TextAt(guide, "TalkContain/TalkPlayer"), "Hello!");
    RunFor(0.3f);
    // With false the talk is hidden by an animation, hence the frames before the check; with true,
    // below, it must be gone at once.
    guide->HideNPCTalk(false);
    RunFor(0.3f);
    EXPECT_FALSE(guide->pTalkContain()->gameObject()->ActiveSelf());
    guide->ShowNPCTalk("Again");
    guide->HideNPCTalk(true);
    EXPECT_FALSE(guide->pTalkContain()->gameObject()->ActiveSelf());
    // The handle turns false when the page is deleted, which the raw pointer could not tell.
    engine::Handle<UIPGuideNPC> old(guide);
    guide->Hide();
    Frame();
    EXPECT_FALSE(old);
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPGuideNPC>(), nullptr);
    // Once the old overlay is gone, a new one can be created.
    EXPECT_NE(UIPGuideNPC::Create(), nullptr);
}

}  // namespace
}  // namespace race_pages_test
