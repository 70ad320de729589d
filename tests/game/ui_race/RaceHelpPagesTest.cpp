// The pages after a lost race and on the way back: the trial-vehicle offer, the failure help with its way to
// the vehicle, driver and skill screens, and the queue of new-function notices.
#include "RacePagesTestEnv.h"

#include "ui_race/UIPFinishMission.h"
#include "ui_race/UIPGetNewFunction.h"
#include "ui_race/UIPGunProbation.h"
#include "ui_race/UIPMissionFailHelper.h"

namespace race_pages_test {
namespace {

// Puts each test in a race that is already running, with the HUD open and the leave states
// registered, so a page can be watched closing the race behind it.
class RaceHelpPagesTest : public RacePagesTest {
protected:
    void SetUp() override {
        RacePagesTest::SetUp();
        blank = RegisterLeaveStates();
        hud = OpenHud();
        UseMission(3);
        AddRacer(NPC::DRIVER_PLAYER, {});
        StartRace();
    }
    void TearDown() override {
        // The states registered in SetUp are ended first, while what the base fixture set up still
        // exists.
        GameStateMgr::instance().DoTerminate();
        RacePagesTest::TearDown();
    }
    template <typename T>
    T* Open() {
        T* page = UISystem::instance().CreateAndGetUIPage<T>("QyxUI/Page/");
        // EXPECT leaves the function running, so a null page is skipped here and handed back to
        // the caller. The 0.3 seconds give the show animation time before a button is tapped.
        EXPECT_NE(page, nullptr);
        if (page) page->AnimationShow();
        RunFor(0.3f);
        return page;
    }
    /// Missions 1 to highest unlocked, the others locked.
    static void UnlockUpTo(uint32_t highest) {
        // Both directions are written, so a later call can lock missions again. With highest 10,
        // missions 1 to 10 get 0 and those from 11 on get 1, and the nearest mission is then 10. A
        // failed ASSERT leaves only this helper, not the calling test.
        for (auto& [id, record] : Archive().pMissionArchiveDict()) record->pIsLock(id <= highest ? 0 : 1);
        ASSERT_EQ(PlayerArchiveMgr::instance().GetNearestMissionId(), highest);
    }

    // Counts how often a leave state is entered and keeps the state and scene it was asked to go
    // to.
    RecordingBlank* blank = nullptr;
    UIPRaceMenu* hud = nullptr;
};

TEST_F(RaceHelpPagesTest, TheTrialOfferHidesAtOnceAndRacesTheMissionAgainWithTheTrialVehicle) {
    // The hook only records the request, so the running race is not really left.
    RaceHooks::Current().changeGameState = [this](const std::string& state) { calls.push_back("state " + state); };
    // Cleared first, so that finding it true later proves the trial button set it.
    Archive().pIsFirstGunProbation(false);
    UIPGunProbation* offer = Open<UIPGunProbation>();
    Click(offer->pBtnBack());
    EXPECT_FALSE(offer->pVisible());
    EXPECT_TRUE(Take().empty());

    // A result page is put up so the trial button has one to remove.
    auto* result = UISystem::instance().CreateAndGetUIPage<UIPFinishMission>("QyxUI/Page/");
    ASSERT_NE(result, nullptr);
    result->Show();
    offer->AnimationShow();
    RunFor(0.3f);
    Click(offer->pBtnProbation());
    // No time passes between the tap and these checks: the flags, the vehicle, the removal of the
    // result page and the state request all have to happen within the click.
    EXPECT_FALSE(offer->pVisible());
    EXPECT_TRUE(Archive().pIsFirstGunProbation());
    EXPECT_TRUE(LogicGame::instance().mIfProbationGun);
    EXPECT_EQ(Archive().pCurGunId(), LogicGame::instance().mProbationGunId);
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPFinishMission>(), nullptr);
    EXPECT_EQ(Take(), std::vector<std::string>{"state GSReRaceMid"});
}

TEST_F(RaceHelpPagesTest, TheSkillScreenOpensFromMissionElevenAndEachWayLeavesAfterItsTwoBlocks) {
    UIPMissionFailHelper* help = Open<UIPMissionFailHelper>();
    UnlockUpTo(10);
    Click(help->pBtn3());
    EXPECT_TRUE(help->pVisible());
    EXPECT_EQ(FloatTips(), std::vector<std::string>{Text("FailMisssionHelper.TipsLock")});
    // Two seconds is longer than a real leave takes further down (at most 1.35), so zero entries
    // means none was started.
    RunFor(2.0f);
    EXPECT_EQ(blank->entries, 0);

    UnlockUpTo(11);
    auto* result = UISystem::instance().CreateAndGetUIPage<UIPFinishMission>("QyxUI/Page/");
    ASSERT_NE(result, nullptr);
    result->AnimationShow();
    RunFor(0.3f);
    Click(help->pBtn3());
    // The pages go at once, the result page by its animation; the race stays until the blocks end.
    EXPECT_FALSE(help->pVisible());
    EXPECT_FALSE(hud->pVisible());
    // The leave has to fall between 1.25 and 1.35 seconds after the tap. Until then the race still
    // counts as started; it is ended together with the entry.
    RunFor(1.25f);
    EXPECT_EQ(blank->entries, 0);
    EXPECT_TRUE(LogicGame::instance().mStartRace);
    RunFor(0.1f);
    EXPECT_EQ(blank->entries, 1);
    EXPECT_EQ(blank->mDstGSName, "GSSkill");
    EXPECT_EQ(blank->mDstSceneName, "UIMainScene");
    EXPECT_FALSE(LogicGame::instance().mStartRace);
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPFinishMission>(), nullptr);

    for (auto [button, state] : {std::pair{&UIPMissionFailHelper::pBtn1, "GSGunChoose"},
                                 std::pair{&UIPMissionFailHelper::pBtn2, "GSCharacterChoose"}}) {
        // The same help page is shown again for each button, as leaving only hid it. The 1.4
        // seconds go just past the 1.35 limit above.
        help->AnimationShow();
        RunFor(0.3f);
        Click((help->*button)());
        RunFor(1.4f);
        EXPECT_EQ(blank->mDstGSName, state);
    }
}

TEST_F(RaceHelpPagesTest, ThreeNoticesShowOneAfterTheOtherEachTappedAway) {
    auto* notices = UISystem::instance().CreateAndGetUIPage<UIPGetNewFunction>("QyxUI/Page/");
    ASSERT_NE(notices, nullptr);
    // Shown with an empty queue, the template's texts stay.
    notices->AnimationShow();
    RunFor(0.3f);
    EXPECT_EQ(TextAt(notices, "Panel/TitleBar/Text"), Text("NewFunctionTip.Title"));
    EXPECT_EQ(TextAt(notices, "Panel/ContainTxt"), "");
    notices->Hide();

    EXPECT_TRUE(notices->InfoEmpty());
    for (const char* key : {"NewFunctionTip.UnlockPet", "NewFunctionTip.UnlockSkill", "NewFunctionTip.UnlockEndlessMap1"})
        notices->AddInfo(std::string("Title of ") + key, Text(key));
    EXPECT_FALSE(notices->InfoEmpty());
    // All three notices are queued before the page is shown, and the loop below expects them in
    // the order they were added.
    notices->AnimationShow();
    RunFor(0.3f);
    for (const char* key : {"NewFunctionTip.UnlockPet", "NewFunctionTip.UnlockSkill", "NewFunctionTip.UnlockEndlessMap1"}) {
        ASSERT_TRUE(notices->pVisible()) << key;
        EXPECT_EQ(TextAt(notices, "Panel/TitleBar/Text"), std::string("Title of ") + key);
        EXPECT_EQ(TextAt(notices, "Panel/ContainTxt"), Text(key));
        // A tap anywhere on the page.
        Click(notices->pSceneObject());
        // Long enough for the tapped notice to go and the next to appear, which the top of the
        // next pass checks. After the third tap nothing is queued, so the page stays hidden.
        RunFor(0.6f);
    }
    EXPECT_FALSE(notices->pVisible());
    EXPECT_TRUE(notices->InfoEmpty());
    // Kept for the next notices.
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPGetNewFunction>(), notices);
}

}  // namespace
}  // namespace race_pages_test
