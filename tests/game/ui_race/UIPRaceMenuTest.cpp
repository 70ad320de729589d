// The race HUD's counters, layout and controls.
#include "RacePagesTestEnv.h"
#include "meta/MetaHooks.h"

#include "ui/PlayTween.h"
#include "ui/UIPSysFloatTips.h"
#include "ui_race/UIPMissionPause.h"
#include "ui_shop/UIPGiftProp.h"

namespace race_pages_test {
namespace {

using RaceMenuTest = RacePagesTest;

/// Whether the power-up of the item fired on the player: its state on the racer and its sound.
bool Fired(const NPC& player, uint32_t itemId, const std::vector<std::string>& sounds) {
    // The whole list must be this one sound, so a missing, doubled or additional sound counts as
    // not fired. The caller therefore has to pass only what was recorded since the click.
    auto heard = [&](const char* sound) { return sounds == std::vector<std::string>{sound}; };
    switch (itemId) {
        // The nitro is the one power-up here that must leave the sound list empty.
        case PlayerArchiveMgr::RACE_NO2_ITEM_ID: return player.mSpeedUp && sounds.empty();
        case PlayerArchiveMgr::RACE_YINSHEN_ITEM_ID:
            return player.mIsInvisible && player.mInvisibleTime >= 8.0f && heard("sound yinshen");
        case PlayerArchiveMgr::RACE_HUDUN_ITEM_ID: return player.mIsInvincible && heard("sound Shield");
        case PlayerArchiveMgr::RACE_MAFENGWO_ITEM_ID:
            // The missile leaves no state on the racer, so its object in the scene is looked up by
            // name.
            return engine::GameObject::Find("FeiDan") != nullptr && heard("sound Missile");
        default: return false;
    }
}

TEST_F(RaceMenuTest, TheRaceFindsItsHudWhileThePageLives) {
    UIPRaceMenu* hud = OpenHud();
    // mUIPage is a weak pointer, so it has to be locked to look at the page.
    std::shared_ptr<IRaceMenu> held = LogicGame::instance().mUIPage.lock();
    EXPECT_EQ(held.get(), static_cast<IRaceMenu*>(hud));
    // Let go before the page is deleted: a strong pointer still held here would keep mUIPage from
    // expiring.
    held.reset();
    UISystem::instance().DeleteUIPage(hud);
    // The deletion is given a frame to take effect before the pointer is checked.
    Frame();
    EXPECT_TRUE(LogicGame::instance().mUIPage.expired());
}

TEST_F(RaceMenuTest, CountersStartBlankAndShowWhatTheRacePushes) {
    UIPRaceMenu* hud = OpenHud();
    // Dashes stand for figures that are not known yet; the counters that start from nothing show
    // 0.
    EXPECT_EQ(TextAt(hud, "TxtRanking"), "-  -");
    EXPECT_EQ(TextAt(hud, "TxtLap"), "0   -");
    EXPECT_EQ(TextAt(hud, "ImgCoinBg/TxtCoin"), "0");
    EXPECT_EQ(TextAt(hud, "ImgSpeedBg/TxtSpeed"), "0");
    EXPECT_EQ(TextAt(hud, "RaceProgress/TxtTime"), "0 s");
    EXPECT_EQ(TextAt(hud, "TimeUnit/TxtLapTime"), "0 s");
    EXPECT_FALSE(Shown(hud, "PropBtn/prop"));

    hud->RefreshRankingUI(2, 6);
    hud->RefreshSpeedUI(87);
    hud->RefreshCoinUI(340);
    hud->RefreshTimeUI(9.999f);
    hud->RefreshLapTimeUI(3.5f);
    // The rank comes first and the size of the field second, with two spaces between them.
    EXPECT_EQ(TextAt(hud, "TxtRanking"), "2  6");
    EXPECT_EQ(TextAt(hud, "ImgSpeedBg/TxtSpeed"), "87");
    EXPECT_EQ(TextAt(hud, "ImgCoinBg/TxtCoin"), "340");
    // Times have two decimals and are rounded, so 9.999 shows as 10.00.
    EXPECT_EQ(TextAt(hud, "RaceProgress/TxtTime"), "10.00 s");
    EXPECT_EQ(TextAt(hud, "TimeUnit/TxtLapTime"), "3.50 s");
    // The container of the lap time and mode name never shows.
    EXPECT_FALSE(Shown(hud, "TimeUnit"));
}

// A total of 0 or less means no known lap count and shows as a dash, and mode None falls back to
// the name of JingSuSaiMode.
TEST_F(RaceMenuTest, LapTotalAndModeName) {
    struct Case {
        int32_t total;
        ERaceMode mode;
        const char* lapText;
        const char* modeKey;
    };
    const Case cases[] = {
        {0, ERaceMode::JingSuSaiMode, "0  -", "Mission.JingSuSai.Text"},
        {-1, ERaceMode::TaoTaiSaiMode, "0  -", "Mission.TaoTaiSai.Text"},
        {3, ERaceMode::DuiKangSaiMode, "0  3", "Mission.DuiKangSai.Text"},
        {2, ERaceMode::XianShiSaiMode, "0  2", "Mission.XianShiSai.Text"},
        {1, ERaceMode::TiaoZhanSaiMode, "0  1", "Mission.TiaoZhanSai.Text"},
        {3, ERaceMode::None, "0  3", "Mission.JingSuSai.Text"},
    };
    // One HUD serves all cases, so each call has to replace both texts of the case before.
    UIPRaceMenu* hud = OpenHud();
    for (const Case& c : cases) {
        hud->SetLapTotalCntAndUI(c.total, c.mode);
        EXPECT_EQ(TextAt(hud, "TxtLap"), c.lapText) << c.total;
        EXPECT_EQ(TextAt(hud, "TimeUnit/TxtRaceMode"), Text(c.modeKey)) << c.modeKey;
    }
    hud->SetLapTotalCntAndUI(3, ERaceMode::JingSuSaiMode);
    hud->RefreshLapCntUI(2);
    EXPECT_EQ(TextAt(hud, "TxtLap"), "2  3");
}

TEST_F(RaceMenuTest, LimitTimeGoesToTheModesTextAndWarnsByTheValue) {
    UIPRaceMenu* hud = OpenHud(ERaceMode::XianShiSaiMode);
    // The warning is a named tween on the text; it is fetched first so that its playing state can
    // be followed through the calls.
    PlayTween* warning = PlayTween::GetPlayTween(Node(hud, "RaceProgress/TxtLimitTime"), "Warning");
    ASSERT_NE(warning, nullptr);
    // Hidden until the first value arrives, even in the time-limit mode.
    EXPECT_FALSE(Shown(hud, "RaceProgress/TxtLimitTime"));
    hud->RefreshLimitTimeUI(9.999f);
    Frame();
    EXPECT_TRUE(Shown(hud, "RaceProgress/TxtLimitTime"));
    // Shown rounded up to 10, yet below 10: the warning runs.
    EXPECT_EQ(TextAt(hud, "RaceProgress/TxtLimitTime"), "10.00 s");
    EXPECT_TRUE(warning->IsPlaying());
    hud->RefreshLimitTimeUI(12.0f);
    EXPECT_EQ(TextAt(hud, "RaceProgress/TxtLimitTime"), "12.00 s");
    // Back above the limit the warning must stop as well, not only start below it.
    EXPECT_FALSE(warning->IsPlaying());
    // A second text of the same name lies directly under the page; it belongs to another mode and
    // must stay hidden here.
    EXPECT_FALSE(Shown(hud, "TxtLimitTime"));

    // Only the race's mode is changed and the HUD is not opened again, so the choice of text has
    // to be made on each call.
    LogicGame::instance().mRaceMode = ERaceMode::TaoTaiSaiMode;
    hud->RefreshLimitTimeUI(25.0f);
    EXPECT_TRUE(Shown(hud, "TxtLimitTime"));
    EXPECT_EQ(TextAt(hud, "TxtLimitTime"), "25.00 s");

    LogicGame::instance().mRaceMode = ERaceMode::JingSuSaiMode;
    hud->RefreshLimitTimeUI(12.0f);
    // The other text keeps its last 25.00, which shows that exactly one of the two was written.
    EXPECT_EQ(TextAt(hud, "TxtLimitTime"), "25.00 s");
    EXPECT_EQ(TextAt(hud, "RaceProgress/TxtLimitTime"), "12.00 s");
}

TEST_F(RaceMenuTest, DuelDistanceChangesColourOnlyWhenTheSignDoes) {
    UIPRaceMenu* hud = OpenHud(ERaceMode::DuiKangSaiMode);
    engine::Text* dis = Ctrl<engine::Text>(hud, "ImgDisFromMatch/TxtDis");
    // The colour the page comes with, kept so that the first call can be shown to leave it alone.
    engine::Color asset = dis->GetColor();
    hud->RefreshDisFromMatchUI(-3.4f);
    EXPECT_EQ(dis->GetText(), "-3");
    // The HUD starts out as if the distance were negative, so a first negative value is no change
    // of sign and sets no colour.
    EXPECT_EQ(dis->GetColor(), asset);
    hud->RefreshDisFromMatchUI(0.0f);
    EXPECT_EQ(dis->GetText(), "0");
    // Zero counts as the positive side and turns the text green.
    EXPECT_EQ(dis->GetColor(), engine::Color(0, 1, 0, 1));
    hud->RefreshDisFromMatchUI(12.6f);
    EXPECT_EQ(dis->GetText(), "13");
    EXPECT_EQ(dis->GetColor(), engine::Color(0, 1, 0, 1));
    hud->RefreshDisFromMatchUI(-0.1f);
    // -0.1 rounds to "0", without a minus sign, yet the colour turns red because it follows the
    // value and not the text.
    EXPECT_EQ(dis->GetText(), "0");
    EXPECT_EQ(dis->GetColor(), engine::Color(1, 0, 0, 1));
}

TEST_F(RaceMenuTest, ShowingLaysThePageOutForTheMode) {
    struct Case {
        ERaceMode mode;
        bool progress;
        // The number of flags shown on the bar, or -1 where the bar itself is hidden and the flags
        // are not checked.
        int flags;
        bool timeBg, timeText, distance;
    };
    const Case cases[] = {
        {ERaceMode::DuiKangSaiMode, true, 1, false, false, true},
        {ERaceMode::JingSuSaiMode, true, 5, true, true, false},
        {ERaceMode::XianShiSaiMode, true, 0, true, false, false},
        {ERaceMode::TaoTaiSaiMode, false, -1, false, false, false},
        {ERaceMode::TiaoZhanSaiMode, false, -1, false, false, false},
    };
    for (const Case& c : cases) {
        // Each mode gets a new HUD, because the layout under test is the one made when the page is
        // shown.
        UIPRaceMenu* hud = OpenHud(c.mode);
        EXPECT_EQ(Shown(hud, "RaceProgress"), c.progress) << int(c.mode);
        // For JingSuSaiMode with 5 every flag shows, for the duel with 1 only Img1, and for the
        // time limit with 0 none of them.
        if (c.flags >= 0) {
            for (int k = 1; k <= 5; ++k)
                EXPECT_EQ(Shown(hud, "RaceProgress/ImgBg/Rect/Img" + std::to_string(k)), k <= c.flags) << int(c.mode) << k;
        }
        EXPECT_EQ(Shown(hud, "RaceProgress/ImgTimeBg"), c.timeBg) << int(c.mode);
        EXPECT_EQ(Shown(hud, "RaceProgress/TxtTime"), c.timeText) << int(c.mode);
        EXPECT_EQ(Shown(hud, "ImgDisFromMatch"), c.distance) << int(c.mode);
        UISystem::instance().DeleteUIPage(hud);
        // Lets the deletion take effect before the next HUD is opened.
        Frame();
    }
}

TEST_F(RaceMenuTest, TheDuelBoxAndTheEndlessBoxFollowTheRace) {
    // Set before the HUD opens, since the box's picture is chosen by language: ENG adds a suffix
    // to the sprite name and CHS uses the plain one.
    LogicMainMenu::instance().mLanguageType = ELangType::ENG;
    // Mission 1000 is endless, which brings up the score box; mission 1 further down must not.
    UseMission(1000);
    UIPRaceMenu* hud = OpenHud(ERaceMode::DuiKangSaiMode);
    EXPECT_EQ(SpriteAt(hud, "ImgDisFromMatch"), "jlds_ENG");
    EXPECT_TRUE(Shown(hud, "EndlessScore"));
    EXPECT_EQ(TextAt(hud, "EndlessScore/TxtEndlessScore"), "0");

    // The counter runs only in a started race.
    hud->setmxtEndlessScore(250);
    RunFor(0.3f);
    // Time alone does not move the counter before the start, although a target of 250 was given.
    EXPECT_EQ(TextAt(hud, "EndlessScore/TxtEndlessScore"), "0");
    StartRace();
    // Given again after the start, so the count begins in a running race.
    hud->setmxtEndlessScore(250);
    Frame();
    // After a single frame the count is still under way; 0.3 s later it must have reached its end.
    EXPECT_NE(TextAt(hud, "EndlessScore/TxtEndlessScore"), "250");
    RunFor(0.3f);
    EXPECT_EQ(TextAt(hud, "EndlessScore/TxtEndlessScore"), "250");

    // A second HUD is needed to see the other language and the ordinary mission.
    UISystem::instance().DeleteUIPage(hud);
    Frame();
    LogicMainMenu::instance().mLanguageType = ELangType::CHS;
    UseMission(1);
    hud = OpenHud(ERaceMode::DuiKangSaiMode);
    EXPECT_EQ(SpriteAt(hud, "ImgDisFromMatch"), "jlds");
    EXPECT_FALSE(Shown(hud, "EndlessScore"));
}

TEST_F(RaceMenuTest, ProgressShowsTheFlagsOfTheFieldAndPlacesThemAlongTheBar) {
    UIPRaceMenu* hud = OpenHud(ERaceMode::None);
    // Pairs of opponents and flags expected: up to 5 they agree, 9 is cut to the five flags there
    // are, and -1 shows all five.
    for (auto [aiCnt, shown] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {3, 3}, {5, 5}, {9, 5}, {-1, 5}}) {
        hud->ShowRaceProgress(aiCnt);
        EXPECT_TRUE(Shown(hud, "RaceProgress"));
        // Img0 is shown for every count, even 0; the count governs only Img1 to Img5.
        EXPECT_TRUE(Shown(hud, "RaceProgress/ImgBg/Rect/Img0"));
        for (int k = 1; k <= 5; ++k)
            EXPECT_EQ(Shown(hud, "RaceProgress/ImgBg/Rect/Img" + std::to_string(k)), k <= shown) << aiCnt << " flag " << k;
    }

    // The fractions go to Img0 to Img5 in order, 0 being the left end of the bar and 1 the right.
    hud->RefreshRaceProgress(0.5f, 0.0f, 1.0f, 0.25f, 0.75f, 0.1f);
    float width = hud->GetChildCtrl("RaceProgress/ImgBg/Rect")->GetRect().width;
    auto leftEdge = [&](int k) {
        engine::RectTransform* flag = hud->GetChildCtrl("RaceProgress/ImgBg/Rect/Img" + std::to_string(k));
        // The anchored position refers to the flag's pivot, so the part of its width left of the
        // pivot is taken off. It is this left edge that follows the fraction: 0.5 puts it at half
        // the bar's width.
        return flag->AnchoredPosition().x - flag->Size().x * flag->Pivot().x;
    };
    EXPECT_NEAR(leftEdge(0), 0.5f * width, 1e-3f);
    EXPECT_NEAR(leftEdge(1), 0.0f, 1e-3f);
    EXPECT_NEAR(leftEdge(2), width, 1e-3f);
    EXPECT_NEAR(leftEdge(5), 0.1f * width, 1e-3f);
    // The duel moves two flags, the time limit one.
    hud->RefreshRaceProgress(0.2f, 0.3f);
    EXPECT_NEAR(leftEdge(1), 0.3f * width, 1e-3f);
    // Img2 was not named in the call and stays at the right end, where the full update put it.
    EXPECT_NEAR(leftEdge(2), width, 1e-3f);
    hud->RefreshRaceProgress(0.9f);
    EXPECT_NEAR(leftEdge(0), 0.9f * width, 1e-3f);
    // The call with one fraction moves Img0 only, so Img1 keeps the 0.3 of the duel.
    EXPECT_NEAR(leftEdge(1), 0.3f * width, 1e-3f);
}

TEST_F(RaceMenuTest, TouchSteeringRampsToItsLimitAndSnapsBackOnRelease) {
    UIPRaceMenu* hud = OpenHud();
    // Mode 1 is touch and 0 is tilt; the press zones steer only in touch mode.
    hud->ChangeCtrMode(1);
    engine::GameObject* left = hud->pImgLTouch();
    Press(left);
    EXPECT_TRUE(hud->pLDown());
    // The first touch takes away both arrow images, not just the one on the pressed side.
    EXPECT_FALSE(Shown(hud, "ImgL"));
    EXPECT_FALSE(Shown(hud, "ImgR"));
    // 4.5 a second: -1.1 is reached after 0.244 s, between the 15th and the 16th frame of 0.016 s.
    for (int k = 0; k < 15; ++k) Frame();
    // 15 frames of 0.016 s make 0.24 s, and 4.5 * 0.24 = 1.08, still inside the limit of 1.1.
    EXPECT_NEAR(LogicGame::instance().mAxisH, -4.5f * 0.24f, 1e-4f);
    EXPECT_GT(LogicGame::instance().mAxisH, -1.1f);
    Frame();
    // The 16th frame would give 1.152 and is cut to the limit, where a further second of holding
    // leaves it.
    EXPECT_FLOAT_EQ(LogicGame::instance().mAxisH, -1.1f);
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(LogicGame::instance().mAxisH, -1.1f);
    Release(left);
    Frame();
    // One frame after the release the axis is 0; it does not ramp back.
    EXPECT_FLOAT_EQ(LogicGame::instance().mAxisH, 0.0f);

    // Right and back past the middle.
    engine::GameObject* right = hud->pImgRTouch();
    Press(right);
    for (int k = 0; k < 10; ++k) Frame();
    // Ten frames to the right from 0: 4.5 * 0.16 = 0.72.
    EXPECT_NEAR(LogicGame::instance().mAxisH, 0.72f, 1e-4f);
    Release(right);
}

TEST_F(RaceMenuTest, BothZonesHeldKeepTheSteeringWhereItWas) {
    UIPRaceMenu* hud = OpenHud();
    std::shared_ptr<NPC> player = AddRacer(NPC::DRIVER_PLAYER, {});
    hud->ChangeCtrMode(1);
    LogicGame::instance().mAxisH = 0.5f;
    // Differs from the race's 0.5 on purpose, so that the copy to the player can be seen.
    player->mAxisH = 0.9f;
    Press(hud->pImgLTouch());
    Press(hud->pImgRTouch());
    RunFor(0.5f);
    // Left and right cancel out: the axis neither moves nor falls back to 0 as it does when both
    // are released.
    EXPECT_FLOAT_EQ(LogicGame::instance().mAxisH, 0.5f);
    // Written through to the player all the same.
    EXPECT_FLOAT_EQ(player->mAxisH, 0.5f);
}

TEST_F(RaceMenuTest, TiltModeNeverWritesTheAxis) {
    UIPRaceMenu* hud = OpenHud();
    std::shared_ptr<NPC> player = AddRacer(NPC::DRIVER_PLAYER, {});
    hud->ChangeCtrMode(1);
    // Pressed while touch is still on and held through the switch to tilt, which is the case where
    // a leftover press could go on steering.
    Press(hud->pImgLTouch());
    hud->ChangeCtrMode(0);
    LogicGame::instance().mAxisH = 0.3f;
    // Different from the race's 0.3, so a copy to the player would show up even if the race's own
    // value stayed.
    player->mAxisH = 0.7f;
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(LogicGame::instance().mAxisH, 0.3f);
    EXPECT_FLOAT_EQ(player->mAxisH, 0.7f);
    // The held flag survives the change of mode.
    EXPECT_TRUE(hud->pLDown());
}

TEST_F(RaceMenuTest, TheSwitchChangesModeShowsItsTipAndStoresItUnflushed) {
    UIPRaceMenu* hud = OpenHud();
    // Sets tilt explicitly, so the clicks below start from a known mode.
    hud->ChangeCtrMode(0);
    EXPECT_EQ(SpriteAt(hud, "ImgCtrMode"), "gravity");
    for (const char* path : {"ImgL", "ImgR", "ImgLTouch", "ImgRTouch"}) EXPECT_FALSE(Shown(hud, path)) << path;
    // Each change of mode shows its own tip, here the one for tilt.
    EXPECT_EQ(FloatTips(), std::vector<std::string>{Text("Gravity.Desc")});

    // Taken before the click to show that the switch changes the archive's value but saves nothing
    // to the store.
    int saves = store.saves;
    // Before the start too.
    Click(hud->pImgCtrMode());
    // No race has been started in this test, so unlike the power-ups this button works before the
    // start.
    EXPECT_EQ(LogicGame::GetCtrMode(), 1);
    EXPECT_EQ(SpriteAt(hud, "ImgCtrMode"), "touch");
    for (const char* path : {"ImgL", "ImgR", "ImgLTouch", "ImgRTouch"}) EXPECT_TRUE(Shown(hud, path)) << path;
    // The earlier tip is gone.
    EXPECT_EQ(FloatTips(), std::vector<std::string>{Text("Touch.Desc")});
    EXPECT_EQ(Archive().pCtrlModeVal(), 1);
    EXPECT_EQ(store.saves, saves);

    Click(hud->pImgCtrMode());
    EXPECT_EQ(LogicGame::GetCtrMode(), 0);
    EXPECT_EQ(Archive().pCtrlModeVal(), 0);
    EXPECT_EQ(FloatTips(), std::vector<std::string>{Text("Gravity.Desc")});
}

TEST_F(RaceMenuTest, TheVeryFirstRaceShowsNoModeTip) {
    // Set before the HUD opens; it holds back only the tip, and the mode itself still changes.
    Archive().pIsFirstInGame(true);
    UIPRaceMenu* hud = OpenHud();
    hud->ChangeCtrMode(1);
    EXPECT_TRUE(FloatTips().empty());
    EXPECT_EQ(SpriteAt(hud, "ImgCtrMode"), "touch");
}

TEST_F(RaceMenuTest, ThePropCountsComeFromTheArchive) {
    // The counts are set before the HUD opens, which is when it reads them for the first time.
    SetCount(PlayerArchiveMgr::RACE_NO2_ITEM_ID, 3);
    SetCount(PlayerArchiveMgr::RACE_HUDUN_ITEM_ID, 12);
    SetCount(PlayerArchiveMgr::RACE_YINSHEN_ITEM_ID, 0);
    SetCount(PlayerArchiveMgr::RACE_MAFENGWO_ITEM_ID, 0);
    UIPRaceMenu* hud = OpenHud();
    EXPECT_EQ(TextAt(hud, "BtnN2O/ItemCnt/Text"), "3");
    EXPECT_EQ(TextAt(hud, "BtnHudun/ItemCnt/Text"), "12");
    EXPECT_EQ(TextAt(hud, "BtnYinshen/ItemCnt/Text"), "0");
    EXPECT_EQ(TextAt(hud, "BtnMafengwo/ItemCnt/Text"), "0");
    SetCount(PlayerArchiveMgr::RACE_MAFENGWO_ITEM_ID, 5);
    // Brings the number on the button in line with the archive after the change above.
    hud->RefreshPropCnt();
    EXPECT_EQ(TextAt(hud, "BtnMafengwo/ItemCnt/Text"), "5");
}

TEST_F(RaceMenuTest, ANitroOfCountOneFiresThenTheNextClickOffersThePack) {
    // A single one, so the first click uses it up and the second meets an empty stock.
    SetCount(PlayerArchiveMgr::RACE_NO2_ITEM_ID, 1);
    UIPRaceMenu* hud = OpenHud();
    std::shared_ptr<NPC> player = AddRacer(NPC::DRIVER_PLAYER, {});
    StartRace();
    int saves = store.saves;
    Click(hud->pBtnN2o());
    EXPECT_TRUE(player->mSpeedUp);
    // Using a prop also counts as a combo action, and the combo shows that action's name.
    EXPECT_EQ(Combo(), ComboName(EComboAction::UseNo2));
    EXPECT_EQ(TextAt(hud, "BtnN2O/ItemCnt/Text"), "0");
    EXPECT_EQ(Count(PlayerArchiveMgr::RACE_NO2_ITEM_ID), 0u);
    // Spent with a flush.
    EXPECT_GT(store.saves, saves);
    EXPECT_TRUE(Shown(hud, "UsePropTips"));
    // The icon's name ends in the item id of the prop used.
    EXPECT_EQ(SpriteAt(hud, "UsePropTips/Image"), "Icon_Prop_50005");
    // Its tween hides the use tip.
    RunFor(1.0f);
    EXPECT_FALSE(Shown(hud, "UsePropTips"));

    // None left: the prop pack's offer opens over the paused race.
    MetaHooks::Current().mCurrentStateName = [] { return std::string("GSRace"); };
    Click(hud->pBtnN2o());
    // The second click has to fire nothing, so no sound may have been recorded.
    EXPECT_TRUE(Take().empty());
    auto* pack = UISystem::instance().GetUIPage<UIPGiftProp>();
    ASSERT_NE(pack, nullptr);
    EXPECT_TRUE(pack->pVisible());
    EXPECT_EQ(TextAt(pack, "Text_Title"), Text("Gift.Prop.Title"));
    // Puts the default hooks back, so the made-up state name does not reach later tests.
    MetaHooks::Current() = MetaHooks();
    // The offer covers a running race, so the race must be paused while it is open.
    EXPECT_TRUE(LogicGame::instance().mPause);
    EXPECT_EQ(TextAt(hud, "BtnN2O/ItemCnt/Text"), "0");
}

TEST_F(RaceMenuTest, EachPowerUpSpendsItsPropAndReportsItsCombo) {
    struct Case {
        uint32_t prop;
        const char* button;
        EComboAction combo;
    };
    const Case cases[] = {
        {PlayerArchiveMgr::RACE_YINSHEN_ITEM_ID, "BtnYinshen", EComboAction::UseYinShen},
        {PlayerArchiveMgr::RACE_HUDUN_ITEM_ID, "BtnHudun", EComboAction::UseHuDun},
        {PlayerArchiveMgr::RACE_MAFENGWO_ITEM_ID, "BtnMafengwo", EComboAction::UseMaFengWo},
    };
    UIPRaceMenu* hud = OpenHud();
    std::shared_ptr<NPC> player = AddRacer(NPC::DRIVER_PLAYER, {});
    StartRace();
    for (const Case& c : cases) {
        SetCount(c.prop, 4);
        // Clears the combo of the case before, or its name could mix with the one checked here.
        LogicGame::instance().StopAndResetCombo();
        Click(Node(hud, c.button));
        // Take empties the list as well, so each case sees only its own sound. All cases share one
        // racer, which is sound because each one is recognised by a different effect:
        // invisibility, invincibility or the missile object.
        EXPECT_TRUE(Fired(*player, c.prop, Take())) << c.button;
        EXPECT_EQ(Combo(), ComboName(c.combo)) << c.button;
        // 4 - 1 = 3, in the archive and on the button alike.
        EXPECT_EQ(Count(c.prop), 3u) << c.button;
        EXPECT_EQ(TextAt(hud, std::string(c.button) + "/ItemCnt/Text"), "3") << c.button;
        EXPECT_EQ(SpriteAt(hud, "UsePropTips/Image"), "Icon_Prop_" + std::to_string(c.prop)) << c.button;
    }
}

TEST_F(RaceMenuTest, AClickWhilePausedSpendsNothing) {
    SetCount(PlayerArchiveMgr::RACE_NO2_ITEM_ID, 2);
    UIPRaceMenu* hud = OpenHud();
    std::shared_ptr<NPC> player = AddRacer(NPC::DRIVER_PLAYER, {});
    // A held box item is set up as well, so both kinds of power-up are tried during the pause.
    player->curPropItem = EPropBoxItem::HuDun;
    hud->RefreshPropUI();
    StartRace();
    LogicGame::instance().PauseGame(true);
    int saves = store.saves;
    Click(hud->pBtnN2o());
    Click(hud->pPropItem());
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(Combo(), "");
    EXPECT_EQ(Count(PlayerArchiveMgr::RACE_NO2_ITEM_ID), 2u);
    EXPECT_EQ(store.saves, saves);
    // The item is still there for use after the pause, and so is its picture.
    EXPECT_EQ(player->curPropItem, EPropBoxItem::HuDun);
    EXPECT_TRUE(Shown(hud, "PropBtn/prop"));
}

TEST_F(RaceMenuTest, ClicksBeforeTheStartDoNothing) {
    SetCount(PlayerArchiveMgr::RACE_NO2_ITEM_ID, 2);
    // StartRace is left out on purpose; the racer, the stock and the box item are ready, so only
    // the missing start can hold the clicks back.
    UIPRaceMenu* hud = OpenHud();
    std::shared_ptr<NPC> player = AddRacer(NPC::DRIVER_PLAYER, {});
    player->curPropItem = EPropBoxItem::DanQi;
    hud->RefreshPropUI();
    for (engine::GameObject* go : {hud->pBtnN2o(), hud->pBtnHudun(), hud->pBtnPause(), hud->pPropItem()->gameObject()})
        Click(go);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(LogicGame::instance().mPause);
    EXPECT_EQ(Count(PlayerArchiveMgr::RACE_NO2_ITEM_ID), 2u);
    // The pause page is created on demand, so null shows that the button did not even open it.
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPMissionPause>(), nullptr);
}

TEST_F(RaceMenuTest, ThePauseButtonPausesAndOpensThePausePage) {
    UIPRaceMenu* hud = OpenHud();
    StartRace();
    Click(hud->pBtnPause());
    EXPECT_TRUE(LogicGame::instance().mPause);
    // The pause stops the engine's time as well as setting the race's own flag.
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    auto* pause = UISystem::instance().GetUIPage<UIPMissionPause>();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->pVisible());
}

TEST_F(RaceMenuTest, ThePropBoxItemIsShownUsedOnceAndCostsNothing) {
    struct Case {
        EPropBoxItem item;
        const char* sprite;
        // The shop item with the same effect; it gives the effect to look for and the icon of the
        // use tip.
        uint32_t id;
        EComboAction combo;
    };
    const Case cases[] = {
        {EPropBoxItem::DanQi, "itemIcon4", PlayerArchiveMgr::RACE_NO2_ITEM_ID, EComboAction::UseNo2},
        {EPropBoxItem::HuDun, "itemIcon3", PlayerArchiveMgr::RACE_HUDUN_ITEM_ID, EComboAction::UseHuDun},
        {EPropBoxItem::MaFendWo, "itemIcon2", PlayerArchiveMgr::RACE_MAFENGWO_ITEM_ID, EComboAction::UseMaFengWo},
    };
    UIPRaceMenu* hud = OpenHud();
    std::shared_ptr<NPC> player = AddRacer(NPC::DRIVER_PLAYER, {});
    StartRace();
    int saves = store.saves;
    for (const Case& c : cases) {
        player->curPropItem = c.item;
        // The picture follows the racer's item only when this is called.
        hud->RefreshPropUI();
        EXPECT_TRUE(Shown(hud, "PropBtn/prop"));
        EXPECT_EQ(SpriteAt(hud, "PropBtn/prop"), c.sprite);
        LogicGame::instance().StopAndResetCombo();
        Click(hud->pPropItem());
        EXPECT_TRUE(Fired(*player, c.id, Take())) << c.sprite;
        EXPECT_EQ(Combo(), ComboName(c.combo)) << c.sprite;
        EXPECT_FALSE(Shown(hud, "PropBtn/prop"));
        // The item is cleared together with its picture, so a second click has nothing to use.
        EXPECT_EQ(player->curPropItem, EPropBoxItem::None);
        EXPECT_EQ(SpriteAt(hud, "UsePropTips/Image"), "Icon_Prop_" + std::to_string(c.id));
    }
    // Not a single save over all three uses: box items are free and never touch the stored stock.
    EXPECT_EQ(store.saves, saves);

    // No item, or a hidden image: nothing.
    EXPECT_EQ(hud->UsePropBoxItem(), 0u);
    player->curPropItem = EPropBoxItem::DanQi;
    // The racer holds an item, but the picture has not been refreshed and is still hidden, so
    // nothing is used and 0 comes back in place of an item id.
    EXPECT_EQ(hud->UsePropBoxItem(), 0u);
    hud->RefreshPropUI();
    player->curPropItem = EPropBoxItem::YinShen;
    // Now the picture shows but the item is one the box does not use: again 0, and the picture is
    // left standing.
    EXPECT_EQ(hud->UsePropBoxItem(), 0u);
    EXPECT_TRUE(Take().empty());
    EXPECT_TRUE(Shown(hud, "PropBtn/prop"));
}

}  // namespace
}  // namespace race_pages_test
