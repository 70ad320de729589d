// The mission dialog: the start's checks (vehicle, energy, power) and the 16 energy it takes, a refused
// spend, the power warning's answers, the endless start through the endless choose page, the power colours
// of the endless maps, the props and their purchase, and the texts of the modes.
#include "MissionPagesTestEnv.h"

#include "app/state/GSBlank.h"
#include "race/LogicEndless.h"
#include "ui/ESysMsgDlgBtn.h"
#include "ui/UIPageInterface.h"
#include "ui/UIPageRegistry.h"
#include "race/IEndlessChoosePage.h"

/// The endless choose page as the dialog reaches it, counting the starts handed over.
class UIPEndlessChoose : public UIPageCore, public IEndlessChoosePage {
public:
    // These two are empty because the dialog's tests look at nothing but the hand-over.
    void RefreshTicketShow() override {}
    void RefreshGiftBtn() override {}
    // A counter rather than a flag, so a start handed over twice shows up as 2 instead of passing.
    void BeginEndless() override { ++begun; }
    int begun = 0;
};

namespace menu_frame_test {
namespace {

class MissionInfoTest : public MissionPagesTest {
protected:
    void SetUp() override {
        MissionPagesTest::SetUp();
        // Missions up to 4 are unlocked and the first three have three stars, which leaves mission
        // 4 open but without a star; most of the cases below use it.
        Progress(4, {3, 3, 3});
        main = BackKeyMainObj();
        gun = OwnVehicle();
    }
    void TearDown() override {
        // The asset source and the endless logic are process-wide. The endless cases replace the
        // one and select a map in the other, so both are put back here before the base fixture
        // tears down.
        UISystem::SetAssetSource(nullptr);
        LogicEndless::instance() = LogicEndless();
        MissionPagesTest::TearDown();
    }
    static void SetEnergy(uint32_t energy) {
        // The archive takes a change, not a value, so the gap is computed in signed numbers: from
        // 40 to 15 it is -25, where an unsigned subtraction would wrap.
        Archive().UpdateEnergy(static_cast<int32_t>(energy) - static_cast<int32_t>(Archive().GetEnergy()), false);
        // A failed ASSERT leaves this helper but not the test that called it, so the test runs on
        // with the wrong energy and may report more failures.
        ASSERT_EQ(Archive().GetEnergy(), energy);
    }
    /// The recommended power of the mission set around the vehicle's own.
    void RecommendPower(uint32_t missionId, int32_t aboveOwn) {
        // The vehicle's power is read at this moment: 0 makes the two equal, 1 puts the vehicle
        // one short. The mission's own row is written, so call this before the dialog opens, and
        // after any change to the vehicle's levels.
        Item(missionId)->pMissionCfg()->pBetterDPS(static_cast<uint32_t>(static_cast<int32_t>(Archive().GetGunDps(gun)) + aboveOwn));
    }
    /// The vehicle's upgrade levels set so its power is exactly that (above the row's own power).
    void SetVehiclePower(uint32_t power) {
        auto record = Archive().GetItemArchiveInfo(gun);
        const int64_t base = Item(gun)->gunCfg->mPower;
        // One level of the four parameters adds 64, 63, 32 and 51. The loops try levels for the
        // last three and the first takes what remains, if 64 divides it. With 5000 to add, d and c
        // stay 0 and b stops at 56: 5000 - 3528 = 1472, which is 23 levels of 64.
        for (uint32_t d = 0; d < 64; ++d)
            for (uint32_t c = 0; c < 64; ++c)
                for (uint32_t b = 0; b < 64; ++b) {
                    const int64_t rest = static_cast<int64_t>(power) - base - 51 * d - 32 * c - 63 * b;
                    // A negative rest means these levels already overshoot the target; the
                    // unsigned cast below would turn it into a huge level.
                    if (rest < 0 || rest % 64 != 0) continue;
                    record->mLv_GunParam_1 = static_cast<uint32_t>(rest / 64);
                    record->mLv_GunParam_2 = b;
                    record->mLv_GunParam_3 = c;
                    record->mLv_GunParam_4 = d;
                    return;
                }
        // Reached when no combination fits, for example when the asked power is below the row's
        // own or only a few points above it.
        FAIL() << "no levels give " << power;
    }
    static GSBlank* Blank() { return static_cast<GSBlank*>(GameStateMgr::instance().GetGameState("GSBlank")); }
    // The state alone does not tell which race is coming, so the scene it is heading for is
    // compared as well.
    bool RaceLoading(const std::string& scene) { return CurrentState() == "GSBlank" && Blank()->mDstSceneName == scene; }
    // Without a box the comparison fails with a readable text instead of crashing on a null page.
    std::string DialogTitle() { return Dialog() ? Dialog()->pTextTitle()->GetText() : "<none>"; }

    MainObj* main = nullptr;
    uint32_t gun = 0;
};

TEST_F(MissionInfoTest, SixteenEnergyStartsTheRaceAfterPointSixSecondsAndFifteenOpensTheBuyBox) {
    // Equal power is the lowest that brings no warning; the case of one point less has its own
    // test below.
    RecommendPower(4, 0);
    SetEnergy(16);
    UIPMissionInfo* page = OpenInfo(4);
    EXPECT_EQ(TextAt(page, "BtnStart/Text_"), "16");
    EXPECT_TRUE(Shown(page, "BtnStart/tili"));
    EXPECT_FALSE(Shown(page, "BtnStart/ticket"));
    Tap(page->pBtnStart());
    EXPECT_TRUE(NewbieGuideMgr::NewbieGuideClickConfirm);
    // The two waits bracket the delay of 0.6 s: at 0.55 s the map state is still current, at 0.65
    // s the race is loading.
    Run(0.55f);
    EXPECT_EQ(CurrentState(), "GSMissionChoose");
    Run(0.1f);
    EXPECT_TRUE(RaceLoading(Item(4)->pMissionCfg()->pSceneName())) << CurrentState();
    EXPECT_EQ(Archive().GetEnergy(), 0u);
    EXPECT_EQ(LogicGame::instance().mCurMissionInfo, Item(4));
    // The race is still loading here, so the scene manager is terminated before the second half
    // starts over from the map state.
    SceneMgr::instance().DoTerminate();

    GameStateMgr::instance().ChangeToGameState("GSMissionChoose");
    // One short of the price of 16.
    SetEnergy(15);
    page = OpenInfo(4);
    Tap(page->pBtnStart());
    EXPECT_EQ(DialogTitle(), Text("Energy.Buy.Buy"));
    EXPECT_EQ(Dialog()->pTextContain()->GetText(), Text("Energy.Buy.Desc_1"));
    EXPECT_EQ(Dialog()->pMsgID(), UIPMissionInfo::MsgID::BuyEnergy);
    // Longer than the start's delay, so a start queued behind the box would show in the checks
    // below.
    Run(1.0f);
    EXPECT_EQ(Archive().GetEnergy(), 15u);
    EXPECT_EQ(CurrentState(), "GSMissionChoose");
    EXPECT_TRUE(page->pVisible());
}

TEST_F(MissionInfoTest, ARefusedEnergySpendStartsNoRaceAndOffersEnergy) {
    // The handler is called directly, with no page open and none of the start button's checks
    // before it. With 10 of the 16 energy, the spend itself has to refuse.
    SetEnergy(10);
    UIPMissionInfo::OnBlockOPFinish_ToMissionBattle(Item(4));
    Run(0.5f);
    EXPECT_EQ(CurrentState(), "GSMissionChoose");
    // A refused spend takes nothing, not even the 10 that were there.
    EXPECT_EQ(Archive().GetEnergy(), 10u);
    EXPECT_EQ(DialogTitle(), Text("Energy.Buy.Buy"));
}

TEST_F(MissionInfoTest, WithoutAVehicleTheStartOnlyShowsTheTipWhateverTheEnergy) {
    // Id 0 means that no vehicle is chosen; it undoes the one the fixture gave the player.
    Info().pCurGunId(0);
    // With 0 energy the buy box could come first and with 100 the race could start. Neither
    // happens, so the vehicle is checked before the energy.
    for (uint32_t energy : {0u, 100u}) {
        SetEnergy(energy);
        // Tips of the previous round are dropped, so the last one in the list must come from this
        // tap.
        UISystem::pFloatTips().PopAllTips();
        UIPMissionInfo* page = OpenInfo(4);
        Tap(page->pBtnStart());
        Run(1.0f);
        EXPECT_EQ(Dialog(), nullptr) << energy;
        EXPECT_EQ(CurrentState(), "GSMissionChoose") << energy;
        EXPECT_EQ(Archive().GetEnergy(), energy);
        ASSERT_FALSE(UISystem::pFloatTips().pFloatTipsList().empty());
        EXPECT_EQ(UISystem::pFloatTips().pFloatTipsList().back()->pPage()->pTxtContent()->GetText(), Text(UIPMissionInfo::NO_VEHICLE_TIP));
        // A hidden dialog is deleted, so the next round opens a new one.
        page->Hide();
    }
}

TEST_F(MissionInfoTest, OneBelowTheRecommendedPowerWarnsAndGoRacesWhileUpgradeGoesToTheVehiclesAndBack) {
    // The vehicle is one point below the recommended power, the smallest gap that warns.
    RecommendPower(4, 1);
    SetEnergy(40);
    UIPMissionInfo* page = OpenInfo(4);
    EXPECT_EQ(page->GetChildCtrl<engine::Text>("ImgMission/Txt_dps_cur")->GetColor(), UIPMissionInfo::POWER_LOW);
    Tap(page->pBtnStart());
    EXPECT_EQ(DialogTitle(), Text("DPS.Tishi.title"));
    EXPECT_EQ(Dialog()->pCreatedStyle(), ESysMsgDlg::GOUPGRADE);
    // The back key is held while the warning waits for an answer, and the answer must release it;
    // otherwise the key would stay dead afterwards.
    EXPECT_TRUE(main->pDoNotEscape());
    Press(Dialog(), ESysMsgDlgBtn::GO);
    EXPECT_FALSE(main->pDoNotEscape());
    Run(1.0f);
    EXPECT_TRUE(RaceLoading(Item(4)->pMissionCfg()->pSceneName())) << CurrentState();
    // 40 - 16 = 24: going on despite the warning costs the normal price, once.
    EXPECT_EQ(Archive().GetEnergy(), 24u);
    SceneMgr::instance().DoTerminate();

    GameStateMgr::instance().ChangeToGameState("GSMissionChoose");
    page = OpenInfo(4);
    Tap(page->pBtnStart());
    Press(Dialog(), ESysMsgDlgBtn::UPGRADE);
    // The mission is remembered before the state changes, because the dialog itself does not
    // survive the trip to the vehicles.
    EXPECT_EQ(LogicMissionChoose::instance().pReadyInfoMissioinId(), 4u);
    Run(1.0f);
    EXPECT_EQ(CurrentState(), "GSGunChoose");
    // Still the 24 left by the first race: choosing the upgrade spends nothing.
    EXPECT_EQ(Archive().GetEnergy(), 24u);
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPMissionInfo>(), nullptr) << "the dialog is deleted when hidden";
    GameStateMgr::instance().ChangeToGameState("GSMissionChoose");
    // Showing the map finds the remembered mission and opens its dialog without a tap.
    ShowMap();
    ASSERT_NE(InfoPage(), nullptr);
    EXPECT_EQ(InfoPage()->pMissionInfo()->pItemId(), 4u);
}

TEST_F(MissionInfoTest, TheEndlessMapsColourThePowerByTheirRange) {
    struct Case {
        int32_t map;
        uint32_t power;
        engine::Color colour;
    };
    // Map 2 pins both edges: 11158 is above the range, 11157 and 5382 are enough, 5381 is too low.
    // The other two rows show that each map has its own range, since 7237 and 9031 would both be
    // just enough on map 2.
    const Case cases[] = {
        {2, 11158, UIPMissionInfo::POWER_ABOVE_RANGE}, {2, 11157, UIPMissionInfo::POWER_ENOUGH},
        {2, 5382, UIPMissionInfo::POWER_ENOUGH},       {2, 5381, UIPMissionInfo::POWER_LOW},
        {1, 7237, UIPMissionInfo::POWER_ABOVE_RANGE},  {3, 9031, UIPMissionInfo::POWER_LOW},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.power);
        // The selected map and the mission must belong together, so both come from the same id
        // before the dialog opens.
        LogicEndless::instance().pSelectedMapId(c.map);
        const uint32_t mission = LogicEndless::GetEndlessMap(c.map)->mMissionId;
        SetVehiclePower(c.power);
        // Checks the level search against the game's own formula; without this a wrong power would
        // look like a wrong colour.
        ASSERT_EQ(Archive().GetGunDps(gun), c.power);
        UIPMissionInfo* page = OpenInfo(mission);
        auto* cur = page->GetChildCtrl<engine::Text>("ImgMission/Txt_dps_cur");
        EXPECT_EQ(cur->GetColor(), c.colour);
        EXPECT_EQ(cur->GetText(), Text("Mission.CurDps.Text") + ": " + std::to_string(c.power));
        const auto* range = LogicEndless::GetEndlessMap(c.map);
        EXPECT_EQ(TextAt(page, "ImgMission/Txt_dps_better"), Text("Mission.BetterDps.Text") + ": " +
                                                                 std::to_string(range->mDpsLower) + "~" +
                                                                 std::to_string(range->mDpsUpper));
        // An endless start costs one ticket, not 16 energy, and the button shows the ticket
        // picture.
        EXPECT_EQ(TextAt(page, "BtnStart/Text_"), "1");
        EXPECT_TRUE(Shown(page, "BtnStart/ticket"));
        EXPECT_TRUE(Shown(page, "ImgMission/ImgDeFen"));
        EXPECT_FALSE(Shown(page, "ImgMission/ImgPingxing1"));
        EXPECT_EQ(TextAt(page, "ImgMission/TxtTitle"), Text("Endless.Map" + std::to_string(c.map) + "Name"));
        EXPECT_TRUE(Shown(page, "ImgMission/ImgPlayerBG/carChallengeMode"));
        EXPECT_FALSE(Shown(page, "ImgMission/GoToBtn/CraftBtn"));
        page->Hide();
    }
}

TEST_F(MissionInfoTest, TheEndlessStartNeedsTheEndlessPageAndATicketAndHandsOverOnce) {
    // Only the endless page is built by hand, as a bare object with the page interface on it;
    // other paths load as usual, so the dialog and the boxes are the real ones.
    UISystem::SetAssetSource([](const std::string& path) -> engine::GameObject* {
        if (path != "QyxUI/Page/UIPEndlessChoose") return engine::Instantiate(path);
        auto* rt = engine::RectTransform::Create("UIPEndlessChoose");
        rt->gameObject()->AddComponent<UIPageInterface>();
        return rt->gameObject();
    });
    // A static local is initialised once per process, so a repeated run of this test does not
    // register the page again.
    static const bool registered = UIPageRegistry::Register("UIPEndlessChoose", [](engine::GameObject* go) -> UIPageCore* {
        return go->AddComponent<UIPEndlessChoose>();
    });
    (void)registered;
    LogicEndless::instance().pSelectedMapId(1);
    // Taking away the whole count brings the tickets to exactly 0, whatever a new save holds.
    Archive().UpdateEndlessTicket(-static_cast<int32_t>(Archive().GetEndlessTicket()), false);

    // No endless page: nothing at all.
    UIPMissionInfo* page = OpenInfo(1000);
    Tap(page->pBtnStart());
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(page->pVisible());

    auto* choose = UISystem::instance().CreateAndGetUIPage<UIPEndlessChoose>("QyxUI/Page/");
    ASSERT_NE(choose, nullptr);
    choose->Show();
    Tap(page->pBtnStart());
    // The endless page is open now, so the tap gets as far as the ticket check.
    ASSERT_NE(Dialog(), nullptr) << "the ticket box";
    EXPECT_EQ(Dialog()->pTextContain()->GetText(), Text("EndlessTicketNotEnoughTip.Buy.Desc"));
    EXPECT_EQ(choose->begun, 0);
    // The box is removed so that the next tap meets the dialog alone.
    UISystem::instance().DeleteUIPage(Dialog());

    // One ticket is the exact price, the lowest count that may start.
    Archive().UpdateEndlessTicket(1, false);
    Tap(page->pBtnStart());
    // The hand-over happens within the tap itself, before any time has run.
    EXPECT_EQ(choose->begun, 1);
    // Gives the dialog time to close and be deleted; a second, delayed hand-over would raise the
    // count checked below.
    Run(0.5f);
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPMissionInfo>(), nullptr);
    EXPECT_EQ(choose->begun, 1);
    EXPECT_EQ(Archive().GetEndlessTicket(), 1u) << "the endless page spends the ticket";
}

TEST_F(MissionInfoTest, PropsShowTheirCountsAndAPurchaseAddsTenAtOnce) {
    const uint32_t nitro = PlayerArchiveMgr::RACE_NO2_ITEM_ID, missile = PlayerArchiveMgr::RACE_MAFENGWO_ITEM_ID;
    // A prop with a record is moved by the difference, so one with 5 would get -2 to end at 3. A
    // prop without a record gets the count itself.
    for (auto [prop, count] : {std::pair{nitro, 0}, std::pair{missile, 3}})
        if (auto record = Archive().GetItemArchiveInfo(prop)) Archive().UpdateItem(prop, count - static_cast<int32_t>(record->mCount), false);
        else Archive().UpdateItem(prop, count, false);
    Archive().UpdateCoin(100000, false);
    UIPMissionInfo* page = OpenInfo(4);
    EXPECT_EQ(TextAt(page, "Image_Bg/Gift_2/Img_Num/Txt_Num"), Text("Mission.Prop.Have.Text") + "3" + Text("Mission.Prop.Have.Ge"));
    // A count of 0 has its own form: a space before the number and no closing word after it.
    EXPECT_EQ(TextAt(page, "Image_Bg/Gift_1/Img_Num/Txt_Num"), Text("Mission.Prop.Have.Text") + " 0");
    EXPECT_EQ(TextAt(page, "Image_Bg/Gift_2/Gift_Desc"), Text("Prop.50006.Desc_1"));
    const uint32_t coins = Archive().GetCoin();
    // The button sells ten at a time, so the shown price is ten times the unit cost in the prop's
    // row.
    const uint32_t price = 10 * Item(missile)->propCfg->mCost_Coin;
    EXPECT_EQ(TextAt(page, "Image_Bg/Gift_2/BuyButton/Price/Text"), std::to_string(price));
    Tap(page, "Image_Bg/Gift_2/BuyButton");
    // 3 + 10 = 13, straight after the tap and without running any frames.
    EXPECT_EQ(Archive().GetItemArchiveInfo(missile)->mCount, 13u);
    EXPECT_EQ(Archive().GetCoin(), coins - price);
    EXPECT_EQ(TextAt(page, "Image_Bg/Gift_2/Img_Num/Txt_Num"), Text("Mission.Prop.Have.Text") + "13" + Text("Mission.Prop.Have.Ge"));

    // Without the coins nothing changes.
    Archive().UpdateCoin(-static_cast<int32_t>(Archive().GetCoin()), false);
    // With 0 coins the purchase is refused as a whole; the count stays at 13 rather than growing
    // by a part of the ten.
    Tap(page, "Image_Bg/Gift_2/BuyButton");
    EXPECT_EQ(Archive().GetItemArchiveInfo(missile)->mCount, 13u);
}

TEST_F(MissionInfoTest, ModesNameTheirTitleConditionsAndCost) {
    struct Case {
        const char* mode;
        const char* key;
        int conditionLines;
    };
    const Case cases[] = {
        {"JingSuSai", "Mission.JingSuSai.Text", 3},
        {"TaoTaiSai", "Mission.TaoTaiSai.Text", 3},
        {"DuiKangSai", "Mission.DuiKangSai.Text", 1},
        {"XianShiSai", "Mission.XianShiSai.Text", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // A reference to the row itself, not a copy: the dialog reads the mode from there, so it
        // has to be written before the dialog opens.
        MissionCfg& cfg = *Item(4)->pMissionCfg();
        cfg.pRaceModeString(c.mode);
        UIPMissionInfo* page = OpenInfo(4);
        EXPECT_EQ(TextAt(page, "ImgMission/TxtTitle_0"), Text(c.key));
        // The number is chapter and place in the chapter: mission 4 is the fourth of chapter 1.
        EXPECT_EQ(TextAt(page, "ImgMission/TxtTitle"), Text("Mission.Challage.Text") + "1-4");
        EXPECT_EQ(TextAt(page, "ImgMission/ImgPingxingTitle/TxtPingxingTitle"), Text("Endless.PingXingTiaoJian"));
        EXPECT_EQ(TextAt(page, "ImgMission/ImgPingxing1/TxtPingxingTitle"), cfg.pStarCond1Desc());
        // The first condition shows in each mode; the second and third appear together or not at
        // all, so a count of 1 hides both.
        EXPECT_EQ(Shown(page, "ImgMission/ImgPingxing2"), c.conditionLines == 3);
        EXPECT_EQ(Shown(page, "ImgMission/ImgPingxing3"), c.conditionLines == 3);
        EXPECT_FALSE(Shown(page, "ImgMission/ImgDeFen"));
        EXPECT_EQ(TextAt(page, "BtnStart/Text_"), "16");
        EXPECT_TRUE(Shown(page, "ImgMission/GoToBtn/CraftBtn"));
        EXPECT_FALSE(Shown(page, "ImgMission/ImgPlayerBG/PlayerRawImage"));
        page->Hide();
    }
}

}  // namespace
}  // namespace menu_frame_test
