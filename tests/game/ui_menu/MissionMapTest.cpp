// The mission map: the chapter it opens on and the mission that pulses, the stars and locks of the cells,
// the chapter arrows and the snap, the follow-up dialog of the result page's next mission and the tips after
// it, and taps on unlocked and locked missions.
#include "MissionPagesTestEnv.h"

#include <algorithm>

#include "app/menu/LogicMainMenu.h"
#include "app/state/GSBlank.h"
#include "app/state/GSMissionChoose.h"
#include "ui/UITweenScale.h"

namespace menu_frame_test {
namespace {

using MissionMapTest = MissionPagesTest;

/// The cell's slot of a mission id in its chapter cell.
struct Slot {
    // Null when no cell holds the mission; check it before use.
    UIChapterBtns* cell;
    size_t index;
};

Slot SlotOf(UIPMissionChoose* map, uint32_t missionId) {
    // A slot without data is passed over before its id is read.
    for (UIChapterBtns* cell : map->pChapterBtnsList())
        for (size_t i = 0; i < UIChapterBtns::SLOT_COUNT; ++i)
            if (cell->pData(i) && cell->pData(i)->pItemId() == missionId) return {cell, i};
    // The function returns a value, so the fatal FAIL, which returns nothing, cannot be used here;
    // the failure is recorded and an empty slot handed back.
    ADD_FAILURE() << "no slot for mission " << missionId;
    return {nullptr, 0};
}

bool Pulsing(UIPMissionChoose* map, uint32_t missionId) {
    Slot slot = SlotOf(map, missionId);
    auto* tween = slot.cell ? slot.cell->pBtnMission(slot.index)->GetComponent<UITweenScale>() : nullptr;
    // The component alone is not enough: a button may keep a tween that is switched off, and that
    // does not count as pulsing.
    return tween && tween->IsEnabled() && tween->style == UITweenerBase::Style::PingPong && tween->duration == 0.5f &&
           tween->to.x == 0.9f;
}

int GreyStars(UIPMissionChoose* map, uint32_t missionId) {
    Slot slot = SlotOf(map, missionId);
    int grey = 0;
    // Each comparison adds 0 or 1, so the result runs from 0 (three earned stars) to 3 (none).
    for (size_t s = 0; s < 3; ++s) grey += slot.cell->pImgStar(slot.index, s)->Material() == "UI/Grey";
    return grey;
}

TEST_F(MissionMapTest, BackFromARaceTheMapOpensOnTheRightChapterAndPulsesTheMissionToPlayNext) {
    struct Case {
        const char* what;
        uint32_t raced;
        uint32_t unlockedUpTo;
        std::vector<uint32_t> stars;
        uint32_t chapter;
        uint32_t pulsing;  // 0: none
    };
    // In the second row the race was in chapter 1 but unlocked mission 11, so the map moves on to
    // chapter 2. In the third the raced mission is still the highest unlocked and already has a
    // star, so nothing is left to pulse.
    const Case cases[] = {
        {"1-3 unlocked 1-4", 3, 4, {3, 2, 1}, 1, 4},
        {"1-10 unlocked 2-1", 10, 11, {3, 3, 3, 3, 3, 3, 3, 3, 3, 1}, 2, 11},
        {"the highest is starred", 3, 3, {3, 2, 1}, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts from a new save, so stars and locks of the round before cannot leak
        // in.
        NewPlayer();
        Info().pIsFirstInGame(false);
        Progress(c.unlockedUpTo, c.stars);
        // This marks the mission just raced; the map reads it while opening, so it is set before
        // the map is shown.
        LogicGame::instance().mCurMissionInfo = Item(c.raced);
        UIPMissionChoose* map = ShowMap();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->pCurChapterId(), c.chapter);
        EXPECT_EQ(TextAt(map, "ChapterInfo/ChapterTitle/Text"), Text("Chapter." + std::to_string(c.chapter) + ".Name.Text"));
        EXPECT_EQ(map->pPulsingMissionId(), c.pulsing);
        // The first twelve missions reach into chapter 2, so a pulse on a wrong button is caught
        // in either chapter. With 0 expected no id matches, and all twelve must be still.
        for (uint32_t id = 1; id <= 12; ++id) EXPECT_EQ(Pulsing(map, id), id == c.pulsing) << id;
        EXPECT_EQ(TextAt(map, "Title/HuodeTxt/CntTxt"), std::to_string(Archive().GetGotAllStarCnt()));
    }
}

TEST_F(MissionMapTest, WithoutARaceTheMapOpensOnTheHighestUnlockedMissionsChapter) {
    // With ten missions to a chapter, 23 is the third of chapter 3.
    Progress(23, {});
    UIPMissionChoose* map = ShowMap();
    EXPECT_EQ(map->pCurChapterId(), 3u);
    EXPECT_EQ(map->pTotalChapterCnt(), 7u);
    EXPECT_EQ(map->pChapterBtnsList().size(), 7u);
    EXPECT_EQ(map->pImgMission(), map->pChapterBtnsList()[0]->pBtnMission(0));
    EXPECT_EQ(map->GetChildCtrl<engine::Image>("ChapterInfo/Image_a23")->Sprite(), "xgt3");
    // Shown again, the cells are the same ones.
    UIChapterBtns* first = map->pChapterBtnsList()[0];
    // Showing the page again must reuse its cells; building them anew would give 14 in the list or
    // a different first pointer.
    map = ShowMap();
    EXPECT_EQ(map->pChapterBtnsList().size(), 7u);
    EXPECT_EQ(map->pChapterBtnsList()[0], first);
}

TEST_F(MissionMapTest, StarsLocksNumbersAndTheBossMarkFollowTheArchive) {
    // Missions 1 to 4 get 0 to 3 stars, so each possible count occurs once.
    Progress(4, {0, 1, 2, 3});
    UIPMissionChoose* map = ShowMap();
    // Grey stars are 3 minus the earned ones, and mission id has id - 1 stars: mission 3 has 2,
    // which leaves 4 - 3 = 1 grey.
    for (uint32_t id = 1; id <= 4; ++id) EXPECT_EQ(GreyStars(map, id), 4 - static_cast<int>(id)) << id;
    Slot four = SlotOf(map, 4);
    EXPECT_FALSE(four.cell->pLockIcon(four.index)->ActiveSelf());
    EXPECT_EQ(four.cell->pImgNum(four.index)->Sprite(), "shuzi4");
    Slot five = SlotOf(map, 5);
    EXPECT_TRUE(five.cell->pLockIcon(five.index)->ActiveSelf());
    EXPECT_EQ(GreyStars(map, 5), 3);
    // Mission 10 closes chapter 1 and carries the boss mark, although it is still locked here.
    Slot boss = SlotOf(map, 10);
    EXPECT_TRUE(boss.cell->pBossMark(boss.index)->ActiveSelf());
    EXPECT_FALSE(four.cell->pBossMark(four.index)->ActiveSelf());

    // The boss of chapter 1 is unbeaten: its first-clear reward shows until it has a star.
    ASSERT_TRUE(Shown(map, "Image"));
    const MissionCfg& bossCfg = *Item(10)->pMissionCfg();
    EXPECT_EQ(TextAt(map, "Image/ImgCoin/Text"), "x " + std::to_string(bossCfg.pFirstPassAwardCoin()));
    EXPECT_EQ(TextAt(map, "Image/ImgFragment/Text"), "x " + std::to_string(bossCfg.pFirstPassAwardFragment()));
    // One star is enough to count as beaten. The archive is written directly, so the page has to
    // be shown again to pick it up.
    Archive().GetMissionArchive(10)->pStarCnt(1);
    map = ShowMap();
    EXPECT_FALSE(Shown(map, "Image")) << "a beaten boss hides its reward";
}

TEST_F(MissionMapTest, ArrowsStopAtBothEndsAndASnapToTheSameChapterChangesNothing) {
    UIPMissionChoose* map = ShowMap();
    // Lets the map's opening run out before the first tap.
    Run(1.1f);
    ASSERT_EQ(map->pCurChapterId(), 1u);
    EXPECT_FALSE(Shown(map, "ScrollViewHorizotal_/ArrowL"));
    EXPECT_TRUE(Shown(map, "ScrollViewHorizotal_/ArrowR"));
    Tap(map, "ScrollViewHorizotal_/ArrowR");
    // The chapter changes with the tap, while its texts follow later; a test that reads them must
    // wait.
    EXPECT_EQ(map->pCurChapterId(), 2u);
    EXPECT_EQ(TextAt(map, "ChapterInfo/ChapterTitle/Text"), Text("Chapter.1.Name.Text")) << "texts change after 0.25 s";
    Run(0.3f);
    EXPECT_EQ(TextAt(map, "ChapterInfo/ChapterTitle/Text"), Text("Chapter.2.Name.Text"));
    EXPECT_EQ(map->GetChildCtrl<engine::Image>("ChapterInfo/Image_a23")->Sprite(), "xgt2");
    // Five more taps go from chapter 2 to 7, each followed by enough time for the texts to change.
    for (uint32_t c = 3; c <= 7; ++c) {
        Tap(map, "ScrollViewHorizotal_/ArrowR");
        Run(0.3f);
    }
    EXPECT_EQ(map->pCurChapterId(), 7u);
    // The picture's number is not always the chapter's: chapter 7 shows picture 5.
    EXPECT_EQ(map->GetChildCtrl<engine::Image>("ChapterInfo/Image_a23")->Sprite(), "xgt5");
    EXPECT_FALSE(Shown(map, "ScrollViewHorizotal_/ArrowR"));
    EXPECT_TRUE(Shown(map, "ScrollViewHorizotal_/ArrowL"));
    Tap(map, "ScrollViewHorizotal_/ArrowL");
    EXPECT_EQ(map->pCurChapterId(), 6u);
    Run(0.3f);

    // Counts the change sounds so far; the checks below compare with an earlier count, so sounds
    // from the arrows do not matter.
    auto changes = [this] { return std::count(sounds->played.begin(), sounds->played.end(), "Audio/UI/Change"); };
    const auto before = changes();
    // The list counts from 0, so index 5 is chapter 6, the one already shown.
    map->OnEndDragTarget(map->pChapterBtnsList()[5]->pRectTransform());
    EXPECT_EQ(map->pCurChapterId(), 6u);
    EXPECT_EQ(changes(), before) << "a snap back plays no sound";
    EXPECT_FALSE(UISystem::pUIBlockOP().IsBlock());
    // Index 4 is chapter 5, a real change: it plays the sound once and blocks input while the map
    // moves.
    map->OnEndDragTarget(map->pChapterBtnsList()[4]->pRectTransform());
    EXPECT_EQ(map->pCurChapterId(), 5u);
    EXPECT_EQ(changes(), before + 1);
    EXPECT_TRUE(UISystem::pUIBlockOP().IsBlock());
}

TEST_F(MissionMapTest, TheResultPagesNextMissionOpensTheDialogOrTheOfferAndTheTipsComeAfterOnePointOneSeconds) {
    Progress(4, {3, 3, 3});
    // Raised by hand, because the map lowers it when the tips have their turn; that makes the
    // moment visible.
    LogicMainMenu::instance().pIsFinishActivity_Tips(true);
    LogicMissionChoose::instance().pGotoNextMissioinId(4);
    ShowMap();
    ASSERT_NE(InfoPage(), nullptr);
    EXPECT_EQ(InfoPage()->pMissionInfo()->pItemId(), 4u);
    // The request is used up by opening the dialog, so the next visit to the map does not open it
    // again.
    EXPECT_EQ(LogicMissionChoose::instance().pGotoNextMissioinId(), 0u);
    // Checks at 1.05 s and 1.15 s bracket the 1.1 s after which the tips come.
    Run(1.05f);
    EXPECT_TRUE(LogicMainMenu::instance().pIsFinishActivity_Tips()) << "not after 1 s yet";
    Run(0.1f);
    EXPECT_FALSE(LogicMainMenu::instance().pIsFinishActivity_Tips());
    InfoPage()->Hide();

    // A locked next mission gets the unlock offer.
    LogicMissionChoose::instance().pGotoNextMissioinId(5);
    ShowMap();
    EXPECT_EQ(InfoPage(), nullptr);
    EXPECT_NE(UISystem::instance().GetUIPage("UIPUnlockAllMissionBuy"), nullptr);
    EXPECT_EQ(LogicMissionChoose::instance().pGotoNextMissioinId(), 0u);
    // Lets the delay of this visit run out, so the check for a block below sees only the next one.
    Run(1.2f);

    // The gear screen's return reopens the dialog with no block at all.
    LogicMissionChoose::instance().pReadyInfoMissioinId(2);
    ShowMap();
    ASSERT_NE(InfoPage(), nullptr);
    EXPECT_EQ(InfoPage()->pMissionInfo()->pItemId(), 2u);
    // This request is used up as well, like the one from the result page.
    EXPECT_EQ(LogicMissionChoose::instance().pReadyInfoMissioinId(), 0u);
    EXPECT_FALSE(UISystem::pUIBlockOP().IsBlock());
}

TEST_F(MissionMapTest, TappingAMissionOpensItsDialogOrTheOfferButALockedOneDoesNothingInTheFirstGame) {
    Progress(3, {1, 1});
    UIPMissionChoose* map = ShowMap();
    Run(1.1f);
    Slot three = SlotOf(map, 3);
    Tap(three.cell->pBtnMission(three.index));
    ASSERT_NE(InfoPage(), nullptr);
    EXPECT_EQ(InfoPage()->pMissionInfo()->pItemId(), 3u);
    EXPECT_TRUE(NewbieGuideMgr::NewbieGuideClickConfirm);
    // Exactly one click sound: a tap handled twice would count 2.
    EXPECT_EQ(std::count(sounds->played.begin(), sounds->played.end(), "Audio/UI/Click"), 1);
    InfoPage()->Hide();

    // During the first game a locked mission stays silent; the same tap is repeated below with the
    // flag cleared and brings the offer.
    Info().pIsFirstInGame(true);
    Slot six = SlotOf(map, 6);
    Tap(six.cell->pBtnMission(six.index));
    EXPECT_EQ(UISystem::instance().GetUIPage("UIPUnlockAllMissionBuy"), nullptr);
    EXPECT_EQ(InfoPage(), nullptr);
    Info().pIsFirstInGame(false);
    Tap(six.cell->pBtnMission(six.index));
    EXPECT_NE(UISystem::instance().GetUIPage("UIPUnlockAllMissionBuy"), nullptr);

    // A hidden map takes no taps.
    map->Hide();
    // Mission 3 is unlocked and opened its dialog above, so the hidden page is what stops this
    // tap.
    Tap(three.cell->pBtnMission(three.index));
    EXPECT_EQ(InfoPage(), nullptr);
}

TEST_F(MissionMapTest, TheMapStateShowsTheMapAfterTheTopBarAndLeavingDeactivatesIt) {
    GameStateMgr& states = GameStateMgr::instance();
    // The fixture's states are ended first and the real map state registered in their place, since
    // its own entry and exit are under test.
    states.DoTerminate();
    states.RegisterState(std::make_unique<GSBlank>());
    states.RegisterState(std::make_unique<GSMissionChoose>());
    states.RegisterState(std::make_unique<NamedState>("GSMainMenu"));
    // Nothing here shows the map by hand: entering the state has to open both the map and the top
    // bar.
    states.ChangeToGameState("GSMissionChoose");
    auto* map = UISystem::instance().GetUIPage<UIPMissionChoose>();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->pVisible());
    ASSERT_NE(UISystem::instance().GetUIPage("UIPMainTop"), nullptr);
    EXPECT_TRUE(UISystem::instance().GetUIPage("UIPMainTop")->pVisible());
    states.ChangeToGameState("GSMainMenu");
    // Leaving deactivates the object without deleting it, so the pointer taken above can still be
    // read.
    EXPECT_FALSE(map->gameObject()->ActiveSelf());
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPMissionChoose>(), map) << "the page stays for the next entry";
}

}  // namespace
}  // namespace menu_frame_test
