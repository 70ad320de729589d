// The pet screen: its three panels and the ways back, the free summon with its four-hour wait (across a
// restart, a clock set back and a crash), paid summons and the top-rank countdown, the list with its
// selection, equipping, the bottom bar by get type, attribute bars and level texts, and refusals.

#include <cmath>

#include "PetScreenFixture.h"
#include "data/archive/ArchiveStore.h"
#include "data/archive/LocalStorgeConst.h"
#include "game/data/archive/DiskWatch.h"
#include "ui_menu/UIAttrBarForDirver.h"

namespace menu_frame_test {
namespace {

constexpr uint32_t COIN = PlayerArchiveMgr::COIN_ITEM_ID;
constexpr uint32_t DIAMOND = PlayerArchiveMgr::DIAMOND_ITEM_ID;
// 4 * 3600 = 14400 seconds, so three hours into the wait exactly 3600 are left.
constexpr uint32_t WAIT = LogicPet::FREE_PET_WAIT_SECONDS;

TEST_F(PetScreenTest, ANewPlayersFreeSummonIsReadyAndClaimingItStartsAFourHourWaitThatSurvivesARestart) {
    // Coins and countdown are noted before the page opens, so the claim can be shown to take no
    // coins and to leave the top-rank countdown where it was.
    const uint32_t coins = Archive().GetCoin();
    const uint32_t countdown = Info().pLvSPetRemainCnt();
    UIPPet* page = OpenPets();
    Tap(page, "ImgGetPet/Btn");
    Frame();
    EXPECT_EQ(LogicPet::instance().pPageState(), 1);
    EXPECT_TRUE(Shown(page, "ImgCommonHatch"));
    EXPECT_TRUE(Shown(page, "ImgSuperHatch"));
    EXPECT_FALSE(Shown(page, "ImgMyPet"));
    EXPECT_TRUE(page->pIfCanGetFreePet()) << "a new player's next time is the load time";
    EXPECT_TRUE(Shown(page, "ImgCommonHatch/Btn/costFree"));
    EXPECT_FALSE(Shown(page, "ImgCommonHatch/Btn/costNum"));
    EXPECT_EQ(TextAt(page, "ImgCommonHatch/TimeText"), Text("Pet.FreeNow.Text"));

    Tap(page, "ImgCommonHatch/Btn");
    // The next time and the pet are checked before FinishWait runs, so both are already in the
    // archive while the player still waits for the result to appear.
    EXPECT_EQ(Info().pFreePetNextTime(), Now() + WAIT);
    EXPECT_TRUE(Archive().IsOwnItem(40001)) << "drawn with the coin odds";
    EXPECT_EQ(Archive().GetCoin(), coins) << "free";
    EXPECT_EQ(Info().pLvSPetRemainCnt(), countdown);
    EXPECT_TRUE(Waiting());
    EXPECT_TRUE(DoNotEscape());
    FinishWait();
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Result()->pShowPetId(), 40001u);
    Tap(Result(), "BtnClose");
    Run(0.5f);
    EXPECT_FALSE(DoNotEscape());

    Run(1.0f, 0.25f);
    EXPECT_FALSE(page->pIfCanGetFreePet());
    // 14400 - 4.6 = 14395.4, give or take 0.3: the page subtracts frame time from its own count
    // and does not read the clock again for it.
    EXPECT_NEAR(page->pRemainTime(), WAIT - 1.0f - 3.6f, 0.3f) << "counted on the frames while the page shows";
    EXPECT_EQ(TextAt(page, "ImgCommonHatch/TimeText"),
              KivoUtility::TimeHelper::GetMatchTimeStringEx(page->pRemainTime(), static_cast<int32_t>(main->GetCurrentLang())) +
                  Text("Pet.Free.S1.Text"));
    EXPECT_TRUE(Shown(page, "ImgCommonHatch/Btn/costNum"));
    EXPECT_FALSE(Shown(page, "ImgCommonHatch/Btn/costFree"));

    // A restart three hours on: an hour left, then the free labels at the end of it.
    page->Hide();
    // The page is hidden over the crash, so the Show below has to work out the remaining time from
    // what was stored. 14400 - 10800 = 3600. The seconds run in frames earlier do not come off,
    // because the test clock moves with Pass and not with the frames.
    Crash();
    Pass(3 * 3600);
    page->Show();
    Frame();
    EXPECT_NEAR(page->pRemainTime(), 3600.0f, 1.0f);
    // Two clocks have to reach the end. Pass moves the one that the stored time is compared with,
    // and the two long frames use up the page's own count, with 3601 seconds against the roughly
    // 3600 left. The last frame lets the labels follow.
    Pass(3600);
    Frame(1.0f);
    Frame(3600.0f);
    Frame();
    EXPECT_TRUE(page->pIfCanGetFreePet());
    EXPECT_EQ(TextAt(page, "ImgCommonHatch/TimeText"), Text("Pet.FreeNow.Text"));
}

TEST_F(PetScreenTest, AClockSetBackShortensTheWaitToFourHoursAndAClickBeforeTheTimeDoesNothing) {
    // Forty hours ahead is more than a claim can ever set, so it stands for a clock that was set
    // back after the claim. Opening the page cuts the time to Now() + WAIT and writes it back to
    // the archive, not just to its own label.
    Info().pFreePetNextTime(Now() + 10 * WAIT);
    UIPPet* page = OpenPets();
    EXPECT_NEAR(page->pRemainTime(), static_cast<float>(WAIT), 0.1f);
    EXPECT_EQ(Info().pFreePetNextTime(), Now() + WAIT);
    Crash();
    EXPECT_EQ(Info().pFreePetNextTime(), Now() + WAIT) << "stored";

    // The page still thinks the summon free (claimed in another run); the stored time wins.
    page->Hide();
    // The order matters here: the page must be shown while the stored time is due, so that it
    // takes the summon for free, and only then is the stored time moved 60 seconds on behind its
    // back.
    Info().pFreePetNextTime(Now());
    page->Show();
    Info().pFreePetNextTime(Now() + 60);
    Tap(page, "ImgGetPet/Btn");
    // Without coins a paid summon cannot take the place of the free one, so a tap that gives no
    // pet and starts no wait has done nothing at all.
    SetCount(COIN, 0);
    Tap(page, "ImgCommonHatch/Btn");
    EXPECT_EQ(Info().pFreePetNextTime(), Now() + 60);
    EXPECT_FALSE(Archive().IsOwnItem(40001));
    EXPECT_FALSE(Waiting());
}

TEST_F(PetScreenTest, DroppingUnflushedWritesDuringAFreeSummonLeavesItUnspentOrThePetOwned) {
    const uint32_t before = Info().pFreePetNextTime();
    {
        // A crash before the save: nothing of it.
        SimpleLSManager::SaveScope held;
        EXPECT_EQ(LogicPet::instance().ClaimFreePet(Now()), 40001u);
        Crash();
    }
    EXPECT_EQ(Info().pFreePetNextTime(), before) << "the summon is not spent";
    EXPECT_FALSE(Archive().IsOwnItem(40001));

    // The file must match memory before the watch starts. Otherwise older pending writes would
    // change it during the claim and look like a part of the summon.
    SimpleLSManager::instance().Save();
    const Rows start = OnDisk(StoreFile());
    int looks = 0;
    bool partial = false;
    {
        // The watch looks at the file while the claim is running. A file that differs from the
        // start while a save scope is still open means that one of the claim's writes got out
        // ahead of the others. The braces end the watch before the final state is read.
        DiskWatch watch([&] {
            ++looks;
            if (SimpleLSManager::instance().pInSaveScope() && OnDisk(StoreFile()) != start) partial = true;
        });
        EXPECT_EQ(LogicPet::instance().ClaimFreePet(Now()), 40001u);
    }
    // Without at least two looks, a partial that stayed false would prove nothing.
    EXPECT_GT(looks, 1);
    EXPECT_FALSE(partial) << "part of the summon reached the disk before the rest";
    const Rows end = OnDisk(StoreFile());
    EXPECT_EQ(end.at(std::string(LocalStorgeConst::FREE_PET_NEXT_TIME)), std::to_string(Now() + WAIT));
    Crash();
    EXPECT_EQ(Info().pFreePetNextTime(), Now() + WAIT);
    EXPECT_TRUE(Archive().IsOwnItem(40001)) << "spent with the pet";
}

TEST_F(PetScreenTest, ADiamondSummonMovesTheCountdownAndARefusedSummonChangesNothingShown) {
    // A next time 100 seconds ahead rules the free summon out for the whole test, so the common
    // button stands for a paid one.
    Info().pFreePetNextTime(Now() + 100);
    SetCount(DIAMOND, 1000);
    Info().pLvSPetRemainCnt(3);
    UIPPet* page = OpenPets();
    Tap(page, "ImgGetPet/Btn");
    EXPECT_EQ(TextAt(page, "ImgSuperHatch/SLvText"), "S-rank pet in 3 more summons");
    Tap(page, "ImgSuperHatch/Btn");
    // The stored countdown falls from 3 to 2 at the tap, while the label is compared after the
    // wait is over.
    EXPECT_EQ(Info().pLvSPetRemainCnt(), 2u);
    FinishWait();
    EXPECT_EQ(TextAt(page, "ImgSuperHatch/SLvText"), "S-rank pet in 2 more summons");
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Item(Result()->pShowPetId())->petCfg->mRank, 3u);
    Tap(Result(), "BtnClose");
    Run(0.5f);

    // The countdown is changed directly in the archive, so the page is hidden and shown again to
    // read it. At 0 the label changes from a count to the promise for this very summon.
    Info().pLvSPetRemainCnt(0);
    page->Hide();
    page->Show();
    EXPECT_EQ(TextAt(page, "ImgSuperHatch/SLvText"), "This summon brings an S-rank pet!");

    // No coins and no free summon: the logic's prompt, nothing else.
    SetCount(COIN, 0);
    SetCount(DIAMOND, 0);
    // The texts are compared with those from before the taps, because a refusal must neither start
    // a wait nor redraw the panel with other values.
    const std::string time = TextAt(page, "ImgCommonHatch/TimeText");
    Tap(page, "ImgCommonHatch/Btn");
    Tap(page, "ImgSuperHatch/Btn");
    EXPECT_FALSE(Waiting());
    EXPECT_FALSE(DoNotEscape());
    EXPECT_EQ(TextAt(page, "ImgCommonHatch/TimeText"), time);
    EXPECT_EQ(TextAt(page, "ImgSuperHatch/SLvText"), "This summon brings an S-rank pet!");
    EXPECT_EQ(LogicPet::instance().pPageState(), 1);
}

TEST_F(PetScreenTest, ReturnButtonsAndBackStepPanelsTwoAndOneBackToTheMainPanelWhichLeaves) {
    UIPPet* page = OpenPets();
    auto* top = Open<UIPMainTop>();
    Tap(page, "ImgGetPet/Btn");
    Tap(page, "BottomBarMain/BtnReturn");
    EXPECT_EQ(LogicPet::instance().pPageState(), 0);
    EXPECT_TRUE(Shown(page, "ImgMyPet"));
    EXPECT_FALSE(Shown(page, "ImgCommonHatch"));

    // Panel 2 replaces the main bottom bar with its own, hides the return button of the top page
    // and creates the pet's model. Returning undoes this, and the model is destroyed instead of
    // being kept for the next visit.
    Tap(page, "ImgMyPet/Btn");
    EXPECT_EQ(LogicPet::instance().pPageState(), 2);
    EXPECT_TRUE(Shown(page, "ScrollList/Contain"));
    EXPECT_TRUE(Shown(page, "PetState/ImgKillTips"));
    EXPECT_FALSE(Shown(page, "BottomBarMain"));
    EXPECT_FALSE(top->pBtnReturn()->ActiveSelf());
    EXPECT_TRUE(top->pImgBear()->ActiveSelf());
    EXPECT_NE(page->pPetObj(), nullptr);
    Tap(page, "Bottom_Bar/BtnReturn");
    EXPECT_EQ(LogicPet::instance().pPageState(), 0);
    EXPECT_FALSE(Shown(page, "PetState"));
    EXPECT_FALSE(Shown(page, "ScrollList"));
    EXPECT_TRUE(Shown(page, "BottomBarMain"));
    EXPECT_EQ(page->pPetObj(), nullptr) << "the model goes with the list";

    Tap(page, "ImgMyPet/Btn");
    PressBack();
    EXPECT_EQ(LogicPet::instance().pPageState(), 0);
    Tap(page, "ImgGetPet/Btn");
    PressBack();
    EXPECT_EQ(LogicPet::instance().pPageState(), 0);
    // Both presses of back were used up by the panels, so the game state has not changed. Leaving
    // takes one more step from panel 0.
    EXPECT_EQ(CurrentState(), "GSPet");

    Tap(page, "BottomBarMain/BtnReturn");
    // Escape stays blocked from the tap until the state has changed, which happens within 0.4
    // seconds, so a second press cannot act on a page that is leaving.
    EXPECT_TRUE(DoNotEscape());
    Run(0.4f);
    EXPECT_EQ(CurrentState(), "GSMainMenu");
    EXPECT_FALSE(DoNotEscape());
}

TEST_F(PetScreenTest, TheListSelectsTheEquippedPetOrTheFirstAndEquippingIsFlushed) {
    UIPPet* page = OpenPets();
    page->GoToPetUI();
    const auto pets = ItemSystem::instance().pPetCfg().GetPetCfgList();
    ASSERT_EQ(page->pPetBtnList().size(), pets.size());
    EXPECT_EQ(page->pCurSelectPet(), page->pPetBtnList().front()) << "no pet equipped";
    EXPECT_EQ(TextAt(page->pPetBtnList().front(), "Power/CC_Text"), Text("Pet.Lock.Text"));
    EXPECT_TRUE(page->pPetBtnList().front()->pIsLock());
    EXPECT_EQ(TextAt(page, "PetState/CarRankBg/Power"), "Level: 0 / 10");
    EXPECT_TRUE(Shown(page, "Bottom_Bar/Btn_Summon")) << "a summoned pet not owned";
    EXPECT_FALSE(Shown(page, "Bottom_Bar/Btn_Select"));
    EXPECT_FALSE(page->GetChildCtrl<engine::Button>("PetState/Btn_Upgrade")->Interactable());

    Own(40002, 4);
    // Ownership changed behind the page, so it is shown again. The cell is looked up after that,
    // not kept from the first visit.
    page->Hide();
    page->Show();
    page->GoToPetUI();
    UIPetButton* owned = Cell(page, 40002);
    EXPECT_EQ(TextAt(owned, "Power/CC_Text"), "Level 4/10");
    EXPECT_FALSE(owned->pIsLock());
    Tap(owned->gameObject());
    EXPECT_EQ(page->pCurSelectPet(), owned);
    EXPECT_EQ(TextAt(page, "PetState/CarRankBg/Power"), "Level: 4 / 10");
    EXPECT_TRUE(Shown(page, "Bottom_Bar/Btn_Select"));
    EXPECT_FALSE(Shown(page, "Bottom_Bar/Btn_Equiped"));

    Tap(page, "Bottom_Bar/Btn_Select");
    EXPECT_TRUE(Shown(page, "Bottom_Bar/Btn_Equiped"));
    // Two marks are kept apart: pIsSelect follows the equipped pet, pCurSelectPet the cell being
    // viewed. Tapping Btn_Equiped takes the pet off, which clears the first and leaves the second.
    EXPECT_TRUE(owned->pIsSelect());
    Tap(page, "Bottom_Bar/Btn_Equiped");
    EXPECT_EQ(Info().pCurPetId(), 0u);
    EXPECT_EQ(page->pCurSelectPet(), owned) << "the selection stays";
    EXPECT_TRUE(Shown(page, "Bottom_Bar/Btn_Select"));
    EXPECT_FALSE(owned->pIsSelect());
    // If equipping had been saved and taking off had not, 40002 would come back here.
    Crash();
    EXPECT_EQ(Info().pCurPetId(), 0u) << "flushed";

    // The pet is set up again, so this part does not depend on what the crash left of it.
    Own(40002, 4);
    Info().pCurPetId(40002);
    page->Hide();
    page->Show();
    page->GoToPetUI();
    EXPECT_EQ(page->pCurSelectPet(), Cell(page, 40002)) << "the equipped pet";
}

TEST_F(PetScreenTest, AFragmentPetAtItsMaximumShowsItsProgressWithTheLittleExchangeDisabled) {
    // Both pets get the same fragment price, 50, and share the same 20 fragments. The one
    // difference that counts is the level: 40006 is at its maximum of 10 and 40005 is at 3.
    for (uint32_t id : {40005u, 40006u}) {
        Row(id).mGetType = EItemGetType::GunFragment;
        Row(id).mNeedFragment = 50;
    }
    Own(40006, 10);
    Own(40005, 3);
    SetCount(PlayerArchiveMgr::GUN_FRAGMENT_ITEM_ID, 20);
    UIPPet* page = OpenPets();
    page->GoToPetUI();
    Tap(Cell(page, 40006)->gameObject());
    EXPECT_TRUE(Shown(page, "Bottom_Bar/BG_StarFragment"));
    EXPECT_EQ(TextAt(page, "Bottom_Bar/BG_StarFragment/Slider/Txt_Progress"), MetaTips::Text("Common.Progress", {20u, 50u}));
    EXPECT_FALSE(page->GetChildCtrl<engine::Button>("Bottom_Bar/BG_StarFragment/Btn_Exchange")->Interactable());
    EXPECT_FALSE(Shown(page, "Bottom_Bar/Btn_Exchange"));
    EXPECT_TRUE(Shown(page, "PetState/ImaLvMax"));
    EXPECT_FALSE(Shown(page, "PetState/Btn_Upgrade"));
    EXPECT_EQ(TextAt(page, "PetState/CarAttrList/PetAttr_Damage/tAttr_Param"), "Max level!");

    Tap(Cell(page, 40005)->gameObject());
    // The same 20 of 50 fragments leave the button enabled here, so it is the maximum level that
    // disables it for 40006 and not the shortage.
    EXPECT_TRUE(page->GetChildCtrl<engine::Button>("Bottom_Bar/BG_StarFragment/Btn_Exchange")->Interactable());
}

TEST_F(PetScreenTest, TheFreezePetsDamageBarsAreScaledAndItsBalloonKeepsTwoDecimals) {
    // The page tells the freeze pet by its skill name and not by its id, so the name is set in the
    // row.
    Row(40001).mSkillName = UIPPet::FREEZE_SKILL_KEY;
    Own(40001, 3);
    Own(40002, 3);
    const PetCfg& freeze = *Item(40001)->petCfg;
    // The sum is made in float and widened afterwards, as the expected value needs. Adding in
    // double would give slightly different digits, too far apart for EXPECT_DOUBLE_EQ after the
    // powers.
    const double onePlus = static_cast<double>(1.0f + freeze.mDamageParam_Inc);
    // The exponent is the level minus one: at level 3 the current value uses the power 2 and the
    // next one the power 3.
    const double cur = freeze.mDamageParam_Init * std::pow(onePlus, 2), next = freeze.mDamageParam_Init * std::pow(onePlus, 3);
    UIPPet* page = OpenPets();
    page->GoToPetUI();
    Tap(Cell(page, 40001)->gameObject());
    EXPECT_DOUBLE_EQ(page->pDamageTopValue(), cur * 21000.0);
    EXPECT_DOUBLE_EQ(page->pDamageBottomValue(), next * 21000.0);
    Tap(page->pAttrOne()->pImgClick()->gameObject());
    EXPECT_TRUE(page->pAttrOne()->pDescBar()->gameObject()->ActiveSelf());
    EXPECT_FALSE(page->pAttrTwo()->pDescBar()->gameObject()->ActiveSelf());
    EXPECT_EQ(page->pAttrOne()->pDescName()->GetText(), Text("Pet.BingDong"));
    // The balloon shows the plain value cut to two decimals. The factor 21000 belongs to the bars
    // alone.
    EXPECT_EQ(page->pAttrOne()->pDesc()->GetText(),
              MetaTips::Text("ChoosePet.40001.Damage.Desc", {UIPPet::Substring_Double(cur, 2)}));

    Tap(Cell(page, 40002)->gameObject());
    const PetCfg& plain = *Item(40002)->petCfg;
    const double plainOnePlus = static_cast<double>(1.0f + plain.mDamageParam_Inc);
    // Other pets get no factor, and their bar values are cut to whole numbers.
    EXPECT_DOUBLE_EQ(page->pDamageTopValue(), std::trunc(plain.mDamageParam_Init * std::pow(plainOnePlus, 2)));
    EXPECT_DOUBLE_EQ(page->pDamageBottomValue(), std::trunc(plain.mDamageParam_Init * std::pow(plainOnePlus, 3)));
}

TEST_F(PetScreenTest, TruncationToTwoDecimalsNeverRoundsUp) {
    const struct {
        // 0.999 tells cutting from rounding, which would give 1. The widened 0.2f is slightly
        // above 0.2 and has to lose its tail, while 10.5 and 7 must come through unchanged.
        double in, out;
    } cases[] = {{12.345, 12.34}, {10.5, 10.5}, {7.0, 7.0}, {0.999, 0.99}, {static_cast<double>(0.2f), 0.2}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(UIPPet::Substring_Double(c.in, 2), c.out) << c.in;
}

TEST_F(PetScreenTest, LevelTextsReadInPercentOrSecondsAndAnUpgradeRaisesThem) {
    Own(40001, 2);
    Own(40003, 2);
    SetCount(COIN, 100000);
    SetCount(PlayerArchiveMgr::MONSTERSOUL_ITEM_ID, 0);
    UIPPet* page = OpenPets();
    page->GoToPetUI();
    Tap(Cell(page, 40003)->gameObject());
    // 40003: 1 x 1.1^n seconds.
    EXPECT_EQ(TextAt(page, "PetState/CarAttrList/PetAttr_Damage/tAttr_Param"), "Next level: 1.1s -> 1.21s");
    Tap(Cell(page, 40001)->gameObject());
    // 40001: 0.2 x 1.08^n as a percentage.
    EXPECT_EQ(TextAt(page, "PetState/CarAttrList/PetAttr_Damage/tAttr_Param"), "Next level: 21% -> 23%");
    // The speed is not cut to two decimals like the balloon's value, so its digits appear as they
    // come.
    EXPECT_EQ(TextAt(page, "PetState/CarAttrList/PetAttr_Speed/tAttr_Name"), Text("Pet.Speed") + "  6.36 -> 6.741599");
    EXPECT_EQ(TextAt(page, "PetState/Cost/TxtCoinCost"), "2000");
    EXPECT_EQ(TextAt(page, "PetState/Cost/TxtKillCost"), "15");

    // Short of souls: refused, nothing shown changes.
    const std::string level = TextAt(page, "PetState/CarRankBg/Power");
    Tap(page, "PetState/Btn_Upgrade");
    EXPECT_EQ(Level(40001), 2u);
    EXPECT_EQ(TextAt(page, "PetState/CarRankBg/Power"), level);
    EXPECT_EQ(page->pRoundModelEffect(), nullptr);
    // Takes out the tips collected so far, so the list at the end holds just the one for the
    // successful upgrade.
    Tips();

    SetCount(PlayerArchiveMgr::MONSTERSOUL_ITEM_ID, 100);
    Tap(page, "PetState/Btn_Upgrade");
    EXPECT_EQ(Level(40001), 3u);
    EXPECT_EQ(TextAt(page, "PetState/CarRankBg/Power"), "Level: 3 / 10");
    EXPECT_EQ(TextAt(Cell(page, 40001), "Power/CC_Text"), "Level 3/10");
    // 100 souls less the price of 15 shown before the upgrade.
    EXPECT_EQ(TextAt(page, "PetState/ImgKillTips/ImgKill/TxtNum"), "85");
    EXPECT_NE(page->pRoundModelEffect(), nullptr);
    EXPECT_EQ(Tips(), std::vector<std::string>{Text("Buy.Upgrade.Succeed")});
}

}  // namespace
}  // namespace menu_frame_test
