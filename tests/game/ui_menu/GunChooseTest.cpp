/*
 * Drives UIPGunChoose mainly by tapping its nodes and compares what the page shows with the
 * archive behind it. A page test usually sets up the gun's row, the archive record or the menu
 * state first, then opens the page through Page(), picks a gun with View() and reads widgets by
 * path. That order matters because the rows are filled from those sources when the page opens or a
 * cell is tapped. LogicGunChoose and the guide's flag are static state that outlives a page, so
 * the fixture renews the first and the tests clear the flag before a tap whose effect on it they
 * check.
 */
#include <gtest/gtest.h>

#include "data/config/GunCfg.h"
#include "engine/ui/Slider.h"
#include "meta/LogicGunChoose.h"
#include "tests/game/ui_menu/MenuFrameTestEnv.h"
#include "ui_menu/UIAttrBarForDirver.h"
#include "ui_menu/UIGunButton.h"
#include "ui_menu/UIPCraftTeach.h"
#include "ui_menu/UIPGunChoose.h"
#include "ui_shop/UIBuyButton.h"

// The vehicle screen: the list and the viewed gun, the parameter rows and their prices, the bottom bar by
// how a gun is got, the forms on the turntable, buying and upgrading, the guide's flag and the teaching card.
namespace {

using menu_frame_test::MenuFrameTest;

// The paths end in a slash, so a child's name is appended to them directly.
constexpr const char* SPEED = "CarState/CarAttrList/GunAttr_Speed/";
// The order is that of the four levels in Own(): ROWS[0] shows pLv_GunParam_1 and ROWS[3] shows
// pLv_GunParam_4. Costs() and the level lists in the tests rely on this match.
constexpr const char* ROWS[4] = {"CarState/CarAttrList/GunAttr_Speed/", "CarState/CarAttrList/GunAttr_No2/",
                                 "CarState/CarAttrList/GunAttr_Acc/", "CarState/CarAttrList/GunAttr_Drift/"};

class GunChooseTest : public MenuFrameTest {
protected:
    void SetUp() override {
        MenuFrameTest::SetUp();
        // Assigning a fresh object clears curSelectId and LvToMax_LvCnt, which would otherwise
        // carry over from an earlier test in the same process.
        LogicGunChoose::instance() = LogicGunChoose();
        // While this is true the teaching card stays closed, so it does not come up over the page
        // in tests that are not about it.
        Info().pIsFirstInGame(true);
    }
    /// The shipped row of the gun, changed in place for one test (the registry loads anew for each).
    static GunCfg& Edit(uint32_t id) { return const_cast<GunCfg&>(*Item(id)->gunCfg); }
    // Sets the four levels on the gun's record and creates the record only when there is none, so
    // a second call for an owned gun just overwrites its levels. The archive changes at once, but
    // a page already open has to be refreshed before it shows them.
    static void Own(uint32_t id, std::array<uint32_t, 4> levels = {1, 1, 1, 1}) {
        auto record = Archive().GetItemArchiveInfo(id);
        if (!record) record = Archive().CreateAndAddItemArchive(id, 1, false);
        record->pLv_GunParam_1(levels[0]);
        record->pLv_GunParam_2(levels[1]);
        record->pLv_GunParam_3(levels[2]);
        record->pLv_GunParam_4(levels[3]);
    }
    UIPGunChoose* Page() { return Open<UIPGunChoose>(); }
    // Finds the list cell by item id, skipping cells that hold no data. The result is null when
    // the list has no such gun.
    static UIGunButton* Cell(UIPGunChoose* page, uint32_t id) {
        for (UIGunButton* cell : page->pGunBtnList())
            if (cell->pData && cell->pData->mItemId == id) return cell;
        return nullptr;
    }
    // Selects a gun through its cell, the same way a player does. The assertion leaves only this
    // helper, so after a missing cell the test is marked failed but still runs on with whatever
    // gun was viewed before.
    void View(UIPGunChoose* page, uint32_t id) {
        UIGunButton* cell = Cell(page, id);
        ASSERT_NE(cell, nullptr) << id;
        Tap(cell->gameObject());
    }
    // A missing slider gives -1, because 0 is a real reading that the tests expect for a gun at
    // its initial value.
    static float SliderAt(UIPGunChoose* page, const std::string& path) {
        auto* slider = page->GetChildCtrl<engine::Slider>(path);
        return slider ? slider->Value() : -1.0f;
    }
    static std::string Sprite(UIPGunChoose* page, const std::string& path) {
        auto* image = page->GetChildCtrl<engine::Image>(path);
        return image ? image->Sprite() : "<none>";
    }
    // Reads the four price texts in the order of ROWS.
    static std::vector<std::string> Costs(UIPGunChoose* page) {
        std::vector<std::string> costs;
        for (const char* row : ROWS) costs.push_back(TextAt(page, std::string(row) + "Btn_Upgrade/Cost/Text_Cost"));
        return costs;
    }
};

TEST_F(GunChooseTest, RankSpritesStopAtFour) {
    // Ranks 0 to 4 have a sprite; 5 and 9 lie past the end and must give an empty name, not
    // "Rank_5" or a repeat of the last one.
    const std::pair<uint32_t, const char*> cases[] = {{0, "Rank_0"}, {3, "Rank_3"}, {4, "Rank_4"}, {5, ""}, {9, ""}};
    for (auto [rank, name] : cases) EXPECT_EQ(UIPGunChoose::RankSpriteName(rank), name) << rank;
}

TEST_F(GunChooseTest, AGunNotOwnedShowsItsFirstAndTopLevelWithGreyButtons) {
    // The numbers are set here so that the expected texts do not depend on the shipped balance.
    GunCfg& cfg = Edit(30002);
    cfg.mSpeedParam_Init = 200.0f;
    cfg.mSpeedParam_Inc = 0.1f;
    cfg.mR_MaxLv = 10;
    cfg.mUpLevel_Coin_Init = 1000;
    cfg.mUpLevel_Coin_Inc = 0.2f;
    // A diamond price of 0 makes the row ask for coins.
    cfg.mUpLevel_Diamond_Init = 0;
    UIPGunChoose* page = Page();
    View(page, 30002);
    // The top level is 10, so nine steps of 10% lie above the first: 200 * 1.1^9 = 471.59. The
    // text cuts the fraction off, which gives 471 and not 472.
    EXPECT_EQ(TextAt(page, std::string(SPEED) + "tAttr_Name"), "Speed 200 -> 471");
    EXPECT_FLOAT_EQ(SliderAt(page, std::string(SPEED) + "Slider_Top"), 0.0f);
    // The lower slider holds the possible gain over the initial value, doubled: (471.59 - 200) * 2
    // is about 543.18. The upper one stays at 0 because the gun is still at its initial 200.
    EXPECT_NEAR(SliderAt(page, std::string(SPEED) + "Slider_Bottom"), (UIPGunChoose::ParamValue(200, 0.1f, 9) - 200) * 2, 1e-3);
    EXPECT_NEAR(UIPGunChoose::ParamValue(200, 0.1f, 9), 471.59f, 0.01f);
    EXPECT_EQ(Costs(page), (std::vector<std::string>(4, "1000")));
    for (const char* row : ROWS) {
        engine::GameObject* button = Node(page, std::string(row) + "Btn_Upgrade");
        // Not owned means disabled, not hidden: the button stays active but takes no input and
        // carries a material. LV_MAX must stay off, as it belongs to rows whose level has reached
        // the top.
        EXPECT_TRUE(button->ActiveSelf()) << row;
        EXPECT_FALSE(button->GetComponent<engine::Selectable>()->IsInteractable()) << row;
        EXPECT_FALSE(button->GetComponent<engine::Image>()->Material().empty()) << row << " grey";
        EXPECT_FALSE(Shown(page, std::string(row) + "LV_MAX")) << row;
    }
    engine::GameObject* toMax = Node(page, "CarState/Btn_UpgradeMax");
    EXPECT_TRUE(toMax->ActiveSelf());
    EXPECT_FALSE(toMax->GetComponent<engine::Selectable>()->IsInteractable());

    // Disabled buttons ignore taps: nothing is bought.
    Archive().UpdateCoin(1'000'000, false);
    // The wallet now holds far more than the 1000 asked, so a lack of coins cannot be what stops
    // the purchase.
    Tap(page, std::string(SPEED) + "Btn_Upgrade");
    EXPECT_FALSE(Archive().IsOwnItem(30002));
}

TEST_F(GunChooseTest, OwnedLevelsPriceTheNextStepAndTheTopHidesTheButtons) {
    GunCfg& cfg = Edit(30002);
    cfg.mR_MaxLv = 10;
    cfg.mUpLevel_Coin_Init = 1000;
    cfg.mUpLevel_Coin_Inc = 0.2f;
    cfg.mUpLevel_Diamond_Init = 0;
    cfg.mDriftParam_Init = 50.0f;
    cfg.mDriftParam_Inc = 0.1f;
    // The four levels cover the first step, two middle ones and the top, in the order of ROWS.
    Own(30002, {1, 3, 5, 10});
    UIPGunChoose* page = Page();
    View(page, 30002);
    const std::vector<std::string> costs = Costs(page);
    // The price grows by 20% for each level above the first: level 1 costs 1000, level 3 costs
    // 1000 * 1.2^2 = 1440, and level 5 costs 1000 * 1.2^4 = 2073.6, cut to 2073. The drift row is
    // left out because at level 10 there is no next step to price.
    EXPECT_EQ(std::vector<std::string>(costs.begin(), costs.begin() + 3), (std::vector<std::string>{"1000", "1440", "2073"}));
    const std::string drift = ROWS[3];
    // At the top there is no arrow and no second number. The cast drops the fraction in the same
    // way as the row's text.
    EXPECT_EQ(TextAt(page, drift + "tAttr_Name"),
              "Drift " + std::to_string(static_cast<uint32_t>(UIPGunChoose::ParamValue(50.0f, 0.1f, 10))));
    EXPECT_FALSE(Shown(page, drift + "Btn_Upgrade"));
    EXPECT_TRUE(Shown(page, drift + "LV_MAX"));
    EXPECT_TRUE(Shown(page, std::string(ROWS[0]) + "Btn_Upgrade"));
    // One finished row is not enough to hide this button; it stays while another row can still
    // rise.
    EXPECT_TRUE(Shown(page, "CarState/Btn_UpgradeMax"));

    // All four at the top: the to-max button goes.
    Own(30002, {10, 10, 10, 10});
    // The records were changed behind the page's back, so it has to read them again. RefreshUI()
    // goes to the equipped gun, which is why 30002 is tapped once more afterwards.
    page->RefreshUI();
    View(page, 30002);
    for (const char* row : ROWS) EXPECT_TRUE(Shown(page, std::string(row) + "LV_MAX")) << row;
    EXPECT_FALSE(Shown(page, "CarState/Btn_UpgradeMax"));
}

TEST_F(GunChooseTest, ADiamondPricedGunShowsTheDiamondPrice) {
    GunCfg& cfg = Edit(30002);
    cfg.mR_MaxLv = 10;
    cfg.mUpLevel_Coin_Init = 1000;
    cfg.mUpLevel_Coin_Inc = 0.2f;
    // Any price above 0 here wins over the coin price, although 1000 coins is set as well. With no
    // growth the price is 5 at every level, so the four rows agree.
    cfg.mUpLevel_Diamond_Init = 5;
    cfg.mUpLevel_Diamond_Inc = 0.0f;
    Own(30002);
    UIPGunChoose* page = Page();
    View(page, 30002);
    EXPECT_EQ(Costs(page), (std::vector<std::string>(4, "5")));
    EXPECT_EQ(Sprite(page, std::string(SPEED) + "Btn_Upgrade/Cost/Image"), "Icon_Diamond");
}

TEST_F(GunChooseTest, TheFixedItemIsViewedOnceThenTheEquippedGun) {
    Own(30001);
    Info().pCurGunId(30001);
    // The item to view is handed over through the menu logic before the page opens. It names a gun
    // that is not owned, so the result cannot be mistaken for the equipped one.
    Menu().pFixItemId(30003);
    UIPGunChoose* page = Page();
    ASSERT_NE(page->pCurSelectGun(), nullptr);
    EXPECT_EQ(page->pCurSelectGun()->pData->mItemId, 30003u);
    // Opening the page uses the id up and sets it back to 0. If it stayed, the refresh below would
    // land on 30003 again.
    EXPECT_EQ(Menu().pFixItemId(), 0u);
    // pIsSelect() marks the equipped gun, not the viewed one: 30001 carries it while 30003 is on
    // the turntable.
    EXPECT_TRUE(Cell(page, 30001)->pIsSelect());
    EXPECT_TRUE(Cell(page, 30003)->pIsLock());
    EXPECT_FALSE(Cell(page, 30001)->pIsLock());
    page->RefreshUI();
    EXPECT_EQ(page->pCurSelectGun()->pData->mItemId, 30001u);
}

TEST_F(GunChooseTest, TheShownFormIsNotReloadedAndAnotherIs) {
    Menu().DoInit();
    UIPGunChoose* page = Page();
    View(page, 30001);
    engine::GameObject* car = page->pGunObj();
    ASSERT_NE(car, nullptr);
    Tap(page, "ChooseState/Car_1");
    // The same object must still be there. Comparing pointers shows that no new model was built,
    // which comparing what is displayed could not.
    EXPECT_EQ(page->pGunObj(), car) << "the car form again";
    Tap(page, "ChooseState/Boat_0");
    EXPECT_EQ(page->pShowCarState(), 1);
    EXPECT_NE(page->pGunObj(), car);
    ASSERT_NE(page->pGunObj(), nullptr);
    engine::Transform* base = Menu().pRotaBase();
    ASSERT_NE(base, nullptr);
    // The height is taken relative to the turntable, so the check holds wherever the base stands.
    EXPECT_NEAR(page->pGunObj()->transform()->Position().y - base->Position().y, 0.25f, 1e-4) << "30001's boat";
}

TEST_F(GunChooseTest, TheChestHintFollowsTheSwitchAndTheGun) {
    Edit(30004).mGetType = EItemGetType::Chest_Buy;
    Edit(30005).mGetType = EItemGetType::Buy;
    services->switches[UIPGunChoose::SHOW_LUCKYCHEST_BUTTON] = true;
    UIPGunChoose* page = Page();
    View(page, 30004);
    EXPECT_TRUE(Shown(page, "CarState/BG_ChestGetTips"));
    // A gun from a chest can still be bought directly, so the hint comes in addition to the buy
    // button and does not replace it.
    EXPECT_TRUE(Shown(page, "Bottom_Bar/Btn_Buy"));
    View(page, 30005);
    EXPECT_FALSE(Shown(page, "CarState/BG_ChestGetTips"));
    // With the switch off the page does not touch the hint at all. Viewing 30005 first matters: it
    // left the hint hidden, and that is the state 30004 now inherits.
    services->switches[UIPGunChoose::SHOW_LUCKYCHEST_BUTTON] = false;
    View(page, 30004);
    EXPECT_FALSE(Shown(page, "CarState/BG_ChestGetTips")) << "switch off: left as it was";
}

TEST_F(GunChooseTest, ARefusedBuyChangesNothingAndABoughtGunIsEquipped) {
    Edit(30002).mGetType = EItemGetType::Buy;
    UIPGunChoose* page = Page();
    View(page, 30002);
    const std::string line = TextAt(page, std::string(SPEED) + "tAttr_Name");
    // No money has been added yet, so this purchase is refused. Lock, buttons, text and effect are
    // then checked to be just as before the tap.
    Tap(page, "Bottom_Bar/Btn_Buy");
    EXPECT_FALSE(Archive().IsOwnItem(30002));
    EXPECT_TRUE(Cell(page, 30002)->pIsLock());
    EXPECT_TRUE(Shown(page, "Bottom_Bar/Btn_Buy"));
    EXPECT_FALSE(Shown(page, "Bottom_Bar/Btn_Select"));
    EXPECT_EQ(TextAt(page, std::string(SPEED) + "tAttr_Name"), line);
    EXPECT_EQ(page->pRoundModelEffect(), nullptr);

    Archive().UpdateCoin(10'000'000, false);
    Archive().UpdateDiamond(100'000, false);
    // Tapping the cell in View() has already raised this flag, so it must be lowered for the
    // purchase itself to prove that it raises it.
    NewbieGuideMgr::NewbieGuideClickConfirm = false;
    Tap(page, "Bottom_Bar/Btn_Buy");
    EXPECT_TRUE(Archive().IsOwnItem(30002));
    EXPECT_TRUE(NewbieGuideMgr::NewbieGuideClickConfirm);
    EXPECT_FALSE(Cell(page, 30002)->pIsLock());
    EXPECT_FALSE(Shown(page, "Bottom_Bar/Btn_Buy"));
    // Buying does not equip: the bar moves from Buy to Select, and only the tap on Select below
    // makes the gun the current one.
    EXPECT_TRUE(Shown(page, "Bottom_Bar/Btn_Select"));
    EXPECT_NE(page->pRoundModelEffect(), nullptr);

    NewbieGuideMgr::NewbieGuideClickConfirm = false;
    Tap(page, "Bottom_Bar/Btn_Select");
    EXPECT_EQ(Info().pCurGunId(), 30002u);
    EXPECT_TRUE(NewbieGuideMgr::NewbieGuideClickConfirm);
    EXPECT_TRUE(Cell(page, 30002)->pIsSelect());
    EXPECT_TRUE(Shown(page, "Bottom_Bar/Btn_Equiped"));

    // The level is compared with the one before, so the check does not depend on the level a
    // bought gun starts at. The money left from above pays for the step.
    const uint32_t level = Archive().GetItemArchiveInfo(30002)->pLv_GunParam_1();
    Tap(page, std::string(SPEED) + "Btn_Upgrade");
    EXPECT_EQ(Archive().GetItemArchiveInfo(30002)->pLv_GunParam_1(), level + 1);
}

TEST_F(GunChooseTest, ARefusedUpgradeChangesNothingShown) {
    GunCfg& cfg = Edit(30002);
    cfg.mR_MaxLv = 10;
    // The price is set far beyond what the archive holds at the start, so the tap reaches an
    // enabled button and fails for lack of coins. That is a different path from the disabled
    // buttons of a gun not owned.
    cfg.mUpLevel_Coin_Init = 50'000'000;
    cfg.mUpLevel_Diamond_Init = 0;
    Own(30002, {2, 2, 2, 2});
    UIPGunChoose* page = Page();
    View(page, 30002);
    const std::string line = TextAt(page, std::string(SPEED) + "tAttr_Name");
    const std::vector<std::string> costs = Costs(page);
    const std::string power = TextAt(page, "CarState/CarRankBg/Power");
    Tap(page, std::string(SPEED) + "Btn_Upgrade");
    EXPECT_EQ(Archive().GetItemArchiveInfo(30002)->pLv_GunParam_1(), 2u);
    EXPECT_EQ(TextAt(page, std::string(SPEED) + "tAttr_Name"), line);
    EXPECT_EQ(Costs(page), costs);
    EXPECT_EQ(TextAt(page, "CarState/CarRankBg/Power"), power);
    // The effect around the model plays on success only, so it also tells whether the page took
    // the upgrade for done.
    EXPECT_EQ(page->pRoundModelEffect(), nullptr);
}

TEST_F(GunChooseTest, TheToMaxButtonRaisesAllFourThroughTheGrant) {
    GunCfg& cfg = Edit(30002);
    cfg.mR_MaxLv = 10;
    // The levels are uneven, and one is already at the top, so that a row with nothing to gain is
    // covered too.
    Own(30002, {1, 4, 10, 7});
    UIPGunChoose* page = Page();
    View(page, 30002);
    Tap(page, "CarState/Btn_UpgradeMax");
    const auto record = Archive().GetItemArchiveInfo(30002);
    for (uint32_t level : {record->pLv_GunParam_1(), record->pLv_GunParam_2(), record->pLv_GunParam_3(),
                           record->pLv_GunParam_4()})
        EXPECT_EQ(level, 10u);
    // The count is the sum of the levels still missing up to 10: 9 + 6 + 0 + 3 = 18.
    EXPECT_EQ(LogicGunChoose::instance().LvToMax_LvCnt, 9u + 6 + 0 + 3);
    EXPECT_EQ(LogicGunChoose::instance().curSelectId, 0u) << "the grant used it";
    for (const char* row : ROWS) EXPECT_TRUE(Shown(page, std::string(row) + "LV_MAX")) << row;
    EXPECT_FALSE(Shown(page, "CarState/Btn_UpgradeMax"));
    EXPECT_NE(page->pRoundModelEffect(), nullptr);
}

TEST_F(GunChooseTest, TheBottomBarByHowTheGunIsGot) {
    Edit(30003).mGetType = EItemGetType::SignIn;
    GunCfg& fragments = Edit(30007);
    fragments.mGetType = EItemGetType::GunFragment;
    // The number of fragments needed becomes both the slider's maximum and the right side of the
    // progress text.
    fragments.mNeedFragment = 300;
    UIPGunChoose* page = Page();
    View(page, 30003);
    EXPECT_TRUE(Shown(page, "Bottom_Bar/Btn_Look"));
    EXPECT_TRUE(Shown(page, "CarState/BG_SignInGetTips"));
    for (const char* hidden : {"Bottom_Bar/Btn_Buy", "Bottom_Bar/Btn_Exchange", "CarState/BG_StarFragment",
                               "Bottom_Bar/Btn_Select", "Bottom_Bar/Btn_Equiped"})
        EXPECT_FALSE(Shown(page, hidden)) << hidden;
    Tap(page, "Bottom_Bar/Btn_Look");
    // The opened pages are recorded by name, so the list also proves that nothing else was opened.
    EXPECT_EQ(services->opened, (std::vector<std::string>{"UIPSignIn"}));

    // The same page goes on to a gun got in another way, so what the sign-in gun showed must be
    // taken down as well as the new parts put up.
    View(page, 30007);
    EXPECT_TRUE(Shown(page, "Bottom_Bar/Btn_Exchange"));
    EXPECT_TRUE(Shown(page, "CarState/BG_StarFragment"));
    EXPECT_FLOAT_EQ(page->GetChildCtrl<engine::Slider>("CarState/BG_StarFragment/Slider")->MaxValue(), 300.0f);
    EXPECT_EQ(TextAt(page, "CarState/BG_StarFragment/Slider/Txt_Progress"), "0/300");
    for (const char* hidden : {"Bottom_Bar/Btn_Buy", "Bottom_Bar/Btn_Look", "CarState/BG_SignInGetTips"})
        EXPECT_FALSE(Shown(page, hidden)) << hidden;
    Tap(page, "Bottom_Bar/Btn_Exchange");
    EXPECT_FALSE(Archive().IsOwnItem(30007)) << "no fragments";
    EXPECT_TRUE(Cell(page, 30007)->pIsLock());
}

TEST_F(GunChooseTest, TheGuideSeesTheCellAndReturnTaps) {
    UIPGunChoose* page = Page();
    NewbieGuideMgr::NewbieGuideClickConfirm = false;
    View(page, 30003);
    EXPECT_TRUE(NewbieGuideMgr::NewbieGuideClickConfirm);
    // The cell tap left the flag up; without this the return tap would pass even if it did
    // nothing.
    NewbieGuideMgr::NewbieGuideClickConfirm = false;
    Tap(page, "Bottom_Bar/BtnReturn");
    EXPECT_TRUE(NewbieGuideMgr::NewbieGuideClickConfirm);
}

TEST_F(GunChooseTest, TheTeachingCardOpensOncePerSaveNeverInTheFirstGame) {
    Info().pIsFirstInGame(true);
    UIPGunChoose* page = Page();
    // Null means that the card was not even created, which is stricter than finding it hidden.
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPCraftTeach>(), nullptr);
    // The page is closed so that the next Page() goes through opening again, where the card is
    // decided on.
    page->Hide();
    Info().pIsFirstInGame(false);
    page = Page();
    auto* teach = UISystem::instance().GetUIPage<UIPCraftTeach>();
    ASSERT_NE(teach, nullptr);
    EXPECT_TRUE(teach->pVisible());
    // The mark is already set while the card is up, so it does not wait for the player to close
    // it.
    EXPECT_TRUE(Info().pIsCraftTeach());
    Tap(teach, "Panel/BtnGO");
    // Closing takes some time, so frames have to pass before the card counts as hidden.
    Run(0.5f);
    EXPECT_FALSE(teach->pVisible());
    page->Hide();
    Restart();
    EXPECT_TRUE(Info().pIsCraftTeach()) << "flushed";
    // The first-game flag is lowered again after the restart, so that it cannot be what keeps the
    // card closed. Only the saved mark is left to do that.
    Info().pIsFirstInGame(false);
    page = Page();
    EXPECT_FALSE(teach->pVisible());
}

}  // namespace
