// The pause page: its sound switches, continue, and quit with its confirmation.
#include "RacePagesTestEnv.h"

#include "app/audio/AudioSystem.h"
#include "data/archive/LocalStorgeConst.h"
#include "ui/UIPSysMsgDlg.h"
#include "ui_race/UIPMissionPause.h"

namespace race_pages_test {
namespace {

// Opens the pause page from the HUD of a started race and follows its ways out: continue, quit
// then cancel, and quit confirmed. Pause and AnswerQuit play the player's part, and the tests then
// step the clock, because the race resumes or is torn down only some time after the click. The
// sound switches are checked in the archive, the audio system, the flushed store and the marks on
// the page. The audio settings outlive a test, so they are switched on both before and after.
class MissionPauseTest : public RacePagesTest {
protected:
    void SetUp() override {
        RacePagesTest::SetUp();
        blank = RegisterLeaveStates();
        AudioSystem::instance().SetMusicOn(true);
        AudioSystem::instance().SetSoundOn(true);
        hud = OpenHud();
        AddRacer(NPC::DRIVER_PLAYER, {});
        // The HUD's pause button does nothing until the race has started, so Pause depends on
        // this.
        StartRace();
    }
    void TearDown() override {
        GameStateMgr::instance().DoTerminate();
        AudioSystem::instance().SetMusicOn(true);
        AudioSystem::instance().SetSoundOn(true);
        RacePagesTest::TearDown();
    }
    /// The pause as the HUD's button opens it.
    UIPMissionPause* Pause() {
        Click(hud->pBtnPause());
        EXPECT_TRUE(LogicGame::instance().mPause);
        auto* page = UISystem::instance().GetUIPage<UIPMissionPause>();
        EXPECT_NE(page, nullptr);
        // Gives the page time to finish opening before the caller clicks on it.
        RunFor(0.3f);
        return page;
    }
    /// The quit confirmation, answered with the dialog's button.
    void AnswerQuit(UIPMissionPause* pause, const char* button) {
        Click(pause->pBtnFinishMission());
        auto* dialog = UISystem::instance().GetUIPage<UIPSysMsgDlg>();
        // A failed ASSERT leaves only this helper and the calling test goes on; it is here to
        // guard the dereference below.
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->pVisible());
        EXPECT_EQ(TextAt(dialog, "ScrollView_Contain/Rich_Contain"), Text("Common.GamePauseQuitTip"));
        EXPECT_EQ(TextAt(dialog, "Image_Title/Text_Title"), Text("Common.SysMsgTitle"));
        RunFor(0.3f);
        engine::PointerEventData data;
        // Calls the click listener directly; the name chooses the answer, "Button_OK" or
        // "Button_Cancel".
        dialog->GetChildCtrl(button)->gameObject()->GetComponent<EventClickListener>()->OnPointerClick(data);
    }

    RecordingBlank* blank = nullptr;
    UIPRaceMenu* hud = nullptr;
};

TEST_F(MissionPauseTest, TheSwitchesFlipTheSettingsAndReachTheStoreAtOnce) {
    UIPMissionPause* pause = Pause();
    EXPECT_TRUE(pause->pMusicOpen()->ActiveSelf());
    EXPECT_FALSE(pause->pMusicClose()->ActiveSelf());

    Click(pause->pBtnSetMus());
    EXPECT_FALSE(Archive().pIsOpenMusic());
    EXPECT_TRUE(AudioSystem::instance().IsBlockType(ESoundType::Music));
    // The music setting is stored under IS_OPEN_AUDIO, while the sound setting has IS_OPEN_SOUND.
    // flushedInts shows that the value was written out at once.
    EXPECT_EQ(store.flushedInts[std::string(LocalStorgeConst::IS_OPEN_AUDIO)], 0);
    EXPECT_FALSE(pause->pMusicOpen()->ActiveSelf());
    EXPECT_TRUE(pause->pMusicClose()->ActiveSelf());

    // Music off, the switch again: on, stored and flushed, the marks swapped back.
    Click(pause->pBtnSetMus());
    EXPECT_TRUE(Archive().pIsOpenMusic());
    EXPECT_FALSE(AudioSystem::instance().IsBlockType(ESoundType::Music));
    EXPECT_EQ(store.flushedInts[std::string(LocalStorgeConst::IS_OPEN_AUDIO)], 1);
    EXPECT_TRUE(pause->pMusicOpen()->ActiveSelf());

    Click(pause->pBtnSetSound());
    EXPECT_FALSE(Archive().pIsOpenSound());
    // One sound switch covers two types, UI and Game, and both must be blocked.
    EXPECT_TRUE(AudioSystem::instance().IsBlockType(ESoundType::UI));
    EXPECT_TRUE(AudioSystem::instance().IsBlockType(ESoundType::Game));
    EXPECT_EQ(store.flushedInts[std::string(LocalStorgeConst::IS_OPEN_SOUND)], 0);
    EXPECT_TRUE(pause->pSoundClose()->ActiveSelf());
    EXPECT_FALSE(pause->pSoundOpen()->ActiveSelf());
    // The race stays paused meanwhile.
    EXPECT_TRUE(LogicGame::instance().mPause);
}

TEST_F(MissionPauseTest, TheMarksFollowTheArchiveOnEveryShow) {
    Archive().pIsOpenSound(false);
    UIPMissionPause* pause = Pause();
    EXPECT_TRUE(pause->pSoundClose()->ActiveSelf());
    EXPECT_FALSE(pause->pSoundOpen()->ActiveSelf());
    Click(pause->pBtnContinue());
    RunFor(0.3f);
    // Changed behind the page's back while it is hidden. The page is kept between pauses, so it
    // must read the archive again on show to get its marks right.
    Archive().pIsOpenSound(true);
    Archive().pIsOpenMusic(false);
    pause = Pause();
    EXPECT_TRUE(pause->pSoundOpen()->ActiveSelf());
    EXPECT_TRUE(pause->pMusicClose()->ActiveSelf());
}

TEST_F(MissionPauseTest, ContinueResumesWhenTheHideAnimationEnds) {
    UIPMissionPause* pause = Pause();
    Click(pause->pBtnContinue());
    // The click alone does not resume; the race stays paused until the page has finished hiding.
    EXPECT_TRUE(LogicGame::instance().mPause);
    RunFor(0.3f);
    EXPECT_FALSE(LogicGame::instance().mPause);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(pause->pVisible());
    // Kept for the next pause.
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPMissionPause>(), pause);
}

TEST_F(MissionPauseTest, QuitThenCancelResumesTheRace) {
    UIPMissionPause* pause = Pause();
    AnswerQuit(pause, "Button_Cancel");
    // Cancel does not return to the pause page: after the same kind of wait the race simply goes
    // on, and no state is left.
    EXPECT_TRUE(LogicGame::instance().mPause);
    RunFor(0.4f);
    EXPECT_FALSE(LogicGame::instance().mPause);
    EXPECT_TRUE(LogicGame::instance().mStartRace);
    EXPECT_FALSE(pause->pVisible());
    EXPECT_EQ(blank->entries, 0);
    EXPECT_TRUE(hud->pVisible());
}

TEST_F(MissionPauseTest, QuitConfirmedInAnEndlessRaceGoesBackToTheEndlessScreen) {
    // Mission 1000 is endless, which decides the destination state checked at the end.
    UseMission(1000);
    UIPMissionPause* pause = Pause();
    AnswerQuit(pause, "Button_OK");
    RunFor(0.2f);
    // 0.2 s after the answer nothing has been torn down; it happens before 0.4 s.
    EXPECT_EQ(blank->entries, 0);
    EXPECT_TRUE(LogicGame::instance().mStartRace);
    RunFor(0.2f);
    // Torn down and resumed.
    EXPECT_FALSE(LogicGame::instance().mStartRace);
    EXPECT_TRUE(LogicGame::instance().mPlayersList.empty());
    EXPECT_FALSE(LogicGame::instance().mPause);
    EXPECT_FALSE(pause->pVisible());
    EXPECT_FALSE(hud->pVisible());
    EXPECT_EQ(blank->entries, 1);
    EXPECT_EQ(blank->mDstGSName, "GSEndlessChoose");
    EXPECT_EQ(blank->mDstSceneName, "UIMainScene");
}

TEST_F(MissionPauseTest, QuitConfirmedInAMissionGivesTheTrialGunBackAndGoesToTheMissions) {
    UseMission(1);
    LogicGame::instance().mIfProbationGun = true;
    LogicGame::instance().mTrueGunId = 30002;
    LogicGame::instance().mGameTimeElapse = 7.8f;
    // 30007 is the gun on trial and 30002 the player's own, which must be equipped again after
    // quitting.
    Archive().pCurGunId(30007);
    uint32_t played = Archive().pMissionPlaySecAccCnt();
    UIPMissionPause* pause = Pause();
    AnswerQuit(pause, "Button_OK");
    // Checked before any further time runs: the gun and the play time are settled at the click,
    // ahead of the teardown.
    EXPECT_EQ(Archive().pCurGunId(), 30002u);
    EXPECT_FALSE(LogicGame::instance().mIfProbationGun);
    // 7.8 s counts as 7 whole seconds. The 0.6 s that Pause and AnswerQuit let pass must not be
    // added, or 8.4 s would count as 8.
    EXPECT_EQ(Archive().pMissionPlaySecAccCnt(), played + 7);
    RunFor(0.4f);
    EXPECT_EQ(blank->mDstGSName, "GSMissionChoose");
    EXPECT_EQ(blank->mDstSceneName, "UIMainScene");
}

}  // namespace
}  // namespace race_pages_test
