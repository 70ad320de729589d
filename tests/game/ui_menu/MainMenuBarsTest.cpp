// The main menu's top and bottom bars, the red-point badge and the drag layer: locks and red points by the
// missions cleared and the screens visited, the counters and the energy box, a drag turning the model, the
// pages each menu state shows and removes.
#include "MenuFrameTestEnv.h"

#include <algorithm>

#include "app/state/GSCharacterChoose.h"
#include "app/state/GSMainMenu.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "meta/LogicEnergy.h"
#include "meta/LogicPet.h"
#include "meta/LogicSkill.h"
#include "ui/ESysMsgDlgBtn.h"
#include "ui_menu/UIPBottomTouch.h"
#include "ui_menu/UIPMainBottom.h"
#include "ui_menu/UIPMainShortcut.h"
#include "ui_menu/UIPMainTop.h"
#include "ui_menu/UIRedPointButton.h"

namespace menu_frame_test {
namespace {

using MainMenuBarsTest = MenuFrameTest;

TEST_F(MainMenuBarsTest, AFreshArchiveLocksSkillsAndEndlessWithoutRedPointsAndTheDefaultSwitchesHideThePet) {
    UIPMainBottom* bar = Open<UIPMainBottom>();
    // The pet's lock counts as shown although BtnPet itself is hidden further down: Shown() goes
    // by the node's own state, not by that of its parents.
    for (const char* lock : {"BtnSkill/Img_Lock", "BtnChallenge/Img_Lock", "BtnPet/Img_Lock"}) EXPECT_TRUE(Shown(bar, lock)) << lock;
    for (const char* open : {"BtnWeapon/Img_Lock", "BtnHero/Img_Lock"}) EXPECT_FALSE(Shown(bar, open)) << open;
    for (const char* point : {"BtnSkill/BtnRedPoint", "BtnChallenge/BtnRedPoint", "BtnPet/BtnRedPoint"})
        EXPECT_FALSE(Shown(bar, point)) << point;
    EXPECT_FALSE(Shown(bar, "BtnPet"));
    EXPECT_TRUE(Shown(bar, "BtnChallenge"));
    // The bar's locks and the logic classes must agree, as other screens ask the logic and not the
    // bar.
    EXPECT_TRUE(LogicPet::instance().pIsLockPetSystem());
    EXPECT_TRUE(LogicSkill::instance().pIsLockSkillSystem());
    EXPECT_FALSE(Shown(bar, "BestCp"));

    Tap(bar->pBtnSkill());
    Tap(bar->pBtnChallenge());
    // A tap on a locked button gives the unlock condition instead of a jump. The list keeps the
    // order of the taps, skill first and then endless.
    EXPECT_EQ(services->opened, (std::vector<std::string>{"UIPUnlockTipsBuy " + Text("SkillTip.Skill1UnlockCondition"),
                                                          "UIPUnlockTipsBuy " + Text("EndlessTip.UnlockCondition")}));
    // An empty name means that no game state was entered.
    EXPECT_EQ(CurrentState(), "");

    // The switch brings the pet button back, still locked.
    services->showPet = true;
    // CheckButton() applies the switch to the bar that is already open. It decides on visibility
    // only; the lock still follows the missions cleared.
    bar->CheckButton();
    EXPECT_TRUE(Shown(bar, "BtnPet"));
    EXPECT_TRUE(Shown(bar, "BtnPet/Img_Lock"));
}

TEST_F(MainMenuBarsTest, AfterMissionElevenTheEndlessRedPointShowsUntilTheFirstVisit) {
    UnlockMission(6);
    UnlockMission(11);
    // The visit is marked as made beforehand, so that opening the bar has something to clear.
    // Starting from 0 would not show that the bar resets it.
    Info().pIsInEndlessPageEver(1);
    // The count is taken before the bar opens, because it is the opening that clears the mark and
    // saves.
    uint64_t saves = SimpleLSManager::instance().pSaveCount();
    UIPMainBottom* bar = Open<UIPMainBottom>();
    // Finding the endless mode newly open, the bar notes this in pMap1UnLock and sets the visit
    // back to 0. That 0 is what lights the red point below.
    EXPECT_EQ(Info().pMap1UnLock(), 1);
    EXPECT_EQ(Info().pIsInEndlessPageEver(), 0u);
    EXPECT_GT(SimpleLSManager::instance().pSaveCount(), saves) << "the cleared mark is flushed";
    EXPECT_FALSE(Shown(bar, "BtnChallenge/Img_Lock"));
    EXPECT_TRUE(Shown(bar, "BtnChallenge/BtnRedPoint"));
    EXPECT_FALSE(Shown(bar, "BtnSkill/Img_Lock"));
    EXPECT_TRUE(Shown(bar, "BtnSkill/BtnRedPoint"));
    EXPECT_FALSE(LogicPet::instance().pIsLockPetSystem());
    EXPECT_FALSE(LogicSkill::instance().pIsLockSkillSystem());

    Tap(bar->pBtnChallenge());
    // The visit is recorded by the tap itself, before the change of state has run its course.
    EXPECT_EQ(Info().pIsInEndlessPageEver(), 1u);
    Run(0.5f);
    EXPECT_EQ(CurrentState(), "GSEndlessChoose");
    // Nothing is saved by hand before this, so the mark survives only if the tap wrote it out.
    Crash();
    EXPECT_EQ(Info().pIsInEndlessPageEver(), 1u) << "the visit is flushed";
    bar = Open<UIPMainBottom>();
    // Showing the bar again repeats its checks. The unlock must count as already noted, or the
    // visit would be cleared a second time and the red point would come back.
    bar->Hide();
    bar->Show();
    EXPECT_FALSE(Shown(bar, "BtnChallenge/BtnRedPoint"));
}

TEST_F(MainMenuBarsTest, GoAndVehiclesSetTheGuideFlagAndJump) {
    struct Case {
        const char* button;
        bool guide;
        const char* state;
    };
    // The hero button is the odd one out: it jumps like the others but leaves the guide's flag
    // alone.
    for (const Case& c : {Case{"BtnGO", true, "GSMissionChoose"}, Case{"BtnWeapon", true, "GSGunChoose"},
                          Case{"BtnHero", false, "GSCharacterChoose"}}) {
        // The case before ended in another state, so each one starts again from the main menu with
        // the flag lowered. A flag left up by BtnGO would otherwise hide what BtnHero does.
        GameStateMgr::instance().ChangeToGameState("GSMainMenu");
        NewbieGuideMgr::NewbieGuideClickConfirm = false;
        UIPMainBottom* bar = Open<UIPMainBottom>();
        Tap(bar, c.button);
        EXPECT_EQ(NewbieGuideMgr::NewbieGuideClickConfirm, c.guide) << c.button;
        Run(0.5f);
        EXPECT_EQ(CurrentState(), c.state) << c.button;
    }
}

TEST_F(MainMenuBarsTest, TopBarCountersAndTheEnergyBox) {
    // UpdateItem() takes a difference, not a total, so the current amount is subtracted: from 100
    // energy, for example, it would add 20 to reach 120.
    Archive().UpdateItem(PlayerArchiveMgr::ENERGY_ITEM_ID, 120 - static_cast<int32_t>(Archive().GetEnergy()), false);
    Archive().UpdateItem(PlayerArchiveMgr::COIN_ITEM_ID, 1234, false);
    Archive().UpdateItem(PlayerArchiveMgr::DIAMOND_ITEM_ID, 25, false);
    Archive().UpdateItem(UIPMainTop::DEFAULT_HPVIAL_ID, 3, false);
    UIPMainTop* bar = Open<UIPMainTop>();
    // Energy may stand above its cap of 100; the text shows the real amount and does not clamp it.
    EXPECT_EQ(TextAt(bar, "Energy/Text"), "120/100");
    // The coins are compared with the archive because 1234 was added to whatever it held before.
    EXPECT_EQ(TextAt(bar, "Coin/Text"), std::to_string(Archive().GetCoin()));
    EXPECT_EQ(TextAt(bar, "Diamond/Text"), "25");
    EXPECT_EQ(TextAt(bar, "HPVial/Text"), "3");
    // The countdown is only of use while energy refills, so it is hidden at or above the cap.
    EXPECT_FALSE(Shown(bar, "Energy/Ti"));

    // Below 999 the buy box offers 100 energy for 10 diamonds.
    Tap(bar->pBtnPlusEnergy());
    auto* box = UISystem::instance().GetUIPage<UIPSysMsgDlg>();
    ASSERT_TRUE(box && box->pVisible());
    EXPECT_EQ(TextAt(box, "Button_Buy/Price/Text"), "10");
    // The answer goes straight to the bar's handler, with BuyEnergy naming the question that was
    // asked. Energy goes from 120 to 220 and diamonds from 25 to 15.
    EXPECT_TRUE(bar->OnSysMsgDlg(box, UIPMainTop::BuyEnergy, ESysMsgDlgBtn::BUY, {}));
    EXPECT_EQ(Archive().GetEnergy(), 220u);
    EXPECT_EQ(Archive().GetDiamond(), 15u);
    // The box is one shared page that is fetched again below. Hiding it here makes the later
    // visibility check prove that it was opened anew.
    box->Hide();
    // The archive's own energy changes reach the shown bar.
    Archive().UpdateItem(PlayerArchiveMgr::ENERGY_ITEM_ID, -20, false);
    EXPECT_EQ(TextAt(bar, "Energy/Text"), "200/100");
    // Puts the 20 back, so that the refresh further down is expected to show 220 again.
    Archive().UpdateItem(PlayerArchiveMgr::ENERGY_ITEM_ID, 20, false);

    // The wallet's refresh reaches the live bar.
    Archive().UpdateItem(PlayerArchiveMgr::COIN_ITEM_ID, 1, false);
    // The coin changes before the call, so the text can only match if the refresh reads the
    // archive again.
    LogicMainMenu::instance().RefreshCoinDiamond_Num();
    EXPECT_EQ(TextAt(bar, "Coin/Text"), std::to_string(Archive().GetCoin()));
    LogicMainMenu::instance().RefreshEnerg_Num();
    EXPECT_EQ(TextAt(bar, "Energy/Text"), "220/100");

    // Sets energy to exactly 999, the first amount at which nothing more is sold. The box still
    // opens, but with the message that there is enough and without a buy button.
    Archive().UpdateItem(PlayerArchiveMgr::ENERGY_ITEM_ID, 999 - static_cast<int32_t>(Archive().GetEnergy()), false);
    // The whole energy field opens the same box as its plus button.
    Tap(bar, "Energy");
    box = UISystem::instance().GetUIPage<UIPSysMsgDlg>();
    ASSERT_TRUE(box && box->pVisible());
    EXPECT_EQ(TextAt(box, "ScrollView_Contain/Rich_Contain"), Text("Energy.Buy.Enough"));
    EXPECT_FALSE(Shown(box, "Button_Buy"));

    Tap(bar->pBtnPlusCoin());
    Tap(bar, "Diamond");
    // The number after the page's name is the shop section asked for: 1 from the coins and 2 from
    // the diamonds.
    EXPECT_EQ(services->opened, (std::vector<std::string>{"UIPMoneyShopping 1", "UIPMoneyShopping 2"}));
}

TEST_F(MainMenuBarsTest, TheEnergyCountdownGoesToTheHiddenSecondsWhileNotFull) {
    // 50 is below the cap of 100, so the countdown applies.
    Archive().UpdateItem(PlayerArchiveMgr::ENERGY_ITEM_ID, 50 - static_cast<int32_t>(Archive().GetEnergy()), false);
    LogicEnergy::instance().checkEnergy();
    // The time is set after checkEnergy(), so that the check cannot replace it with a value of its
    // own.
    LogicEnergy::instance().mRemainTime = 7.5f;
    UIPMainTop* bar = Open<UIPMainTop>();
    // The text is written by the bar's update, so one frame has to pass after opening.
    Frame();
    EXPECT_EQ(TextAt(bar, "Energy/Ti"), "7.5");
}

TEST_F(MainMenuBarsTest, ReturnSetsTheGuideFlagAndGoesBack) {
    // The way back depends on the current state. In GSPet the button hands over to LogicPet, and
    // the recorder shows that no other return was called.
    GameStateMgr::instance().ChangeToGameState("GSPet");
    UIPMainTop* bar = Open<UIPMainTop>();
    Tap(bar->pBtnReturn());
    EXPECT_TRUE(NewbieGuideMgr::NewbieGuideClickConfirm);
    EXPECT_EQ(recorder.Take(), std::vector<std::string>{"LogicPet::Return"});
}

TEST_F(MainMenuBarsTest, ADragTurnsTheModelAgainstItAboutItsUpAxis) {
    UIPBottomTouch* touch = UIPBottomTouch::ShowTouchPage();
    ASSERT_TRUE(touch && touch->pVisible());
    engine::GameObject* base = engine::GameObject::Create("CarBase");
    base->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 30.0f, 0.0f));
    Menu().pRotaBase(base->transform());
    engine::PointerEventData drag;
    // The sideways part turns the model one degree per unit, against the drag: 30 - 50 = -20,
    // which reads as 340. The upward 12 must have no effect, so the angle about x stays 0.
    drag.delta = {50.0f, 12.0f};
    touch->OnDrag(drag);
    EXPECT_NEAR(base->transform()->EulerAngles().y, 340.0f, 0.01f);
    EXPECT_NEAR(base->transform()->EulerAngles().x, 0.0f, 0.01f);
    engine::GameObject::DestroyImmediate(base);
    // The menu must not go on holding the transform of the destroyed object. A null base is also
    // the normal case of a screen with no model, where a drag has to do nothing.
    Menu().pRotaBase(nullptr);
    touch->OnDrag(drag);  // nothing to turn
    UIPBottomTouch::HideTouchPage();
    EXPECT_FALSE(touch->pVisible());
}

TEST_F(MainMenuBarsTest, ABadgeWithoutItsRedPointLogsOnceAndIgnoresCalls) {
    engine::RectTransform* plain = engine::RectTransform::Create("Btn");
    // The capture has to start before Create(), since that is where the missing child is looked
    // for and logged.
    engine::LogCapture log;
    UIRedPointButton* badge = UIRedPointButton::Create(plain);
    ASSERT_NE(badge, nullptr);
    // Creating it again on the same button returns the badge that is there. A second one would log
    // the missing child again and break the count of one below.
    EXPECT_EQ(UIRedPointButton::Create(plain), badge);
    badge->ShowRedPoint();
    badge->SetRedPointCount(3);
    badge->HideRedPoint();
    auto texts = log.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "red point no:RedPoint"), 1);
    EXPECT_EQ(badge->pRedPoint(), nullptr);

    engine::RectTransform* real = engine::RectTransform::Create("Btn2");
    // The badge finds its parts by name, RedPoint under the button and Num under RedPoint, so the
    // tree has to stand before Create() is called.
    engine::RectTransform* point = engine::RectTransform::Create("RedPoint", real);
    point->gameObject()->AddComponent<engine::Image>();
    engine::RectTransform::Create("Num", point)->gameObject()->AddComponent<engine::Text>();
    UIRedPointButton* lit = UIRedPointButton::Create(real);
    lit->HideRedPoint();
    EXPECT_FALSE(lit->pIsRedPointShown());
    // The number can be set while the point is hidden and is kept until it is shown.
    lit->SetRedPointCount(12);
    lit->ShowRedPoint();
    EXPECT_TRUE(lit->pIsRedPointShown());
    EXPECT_EQ(lit->pTxtNum()->GetText(), "12");
    // The mark uses the same text as the count, so it replaces the 12.
    lit->SetRedPointMark();
    EXPECT_EQ(lit->pTxtNum()->GetText(), "!");
    engine::GameObject::DestroyImmediate(plain->gameObject());
    engine::GameObject::DestroyImmediate(real->gameObject());
}

TEST_F(MainMenuBarsTest, EveryMenuStateShowsTheTopBarAndTheMainMenuItsFrame) {
    GameStateMgr& states = GameStateMgr::instance();
    // The states registered so far are dropped, because this test needs the real GSMainMenu and
    // GSCharacterChoose, whose entry and exit show and remove the pages. The names in kStateNames
    // get NamedState objects, so that a jump to GSSkill has a target.
    states.DoTerminate();
    states.RegisterState(std::make_unique<GSBlank>());
    states.RegisterState(std::make_unique<GSMainMenu>());
    states.RegisterState(std::make_unique<GSCharacterChoose>());
    for (const std::string& name : kStateNames) states.RegisterState(std::make_unique<NamedState>(name));
    states.ChangeToGameState("GSMainMenu");
    // A change of state is not finished within the call, so frames must pass before the pages are
    // checked.
    Run(0.3f);
    UISystem& ui = UISystem::instance();
    auto* top = ui.GetUIPage<UIPMainTop>();
    ASSERT_TRUE(top && top->pVisible());
    EXPECT_FALSE(Shown(top, "BtnReturn"));
    EXPECT_TRUE(Shown(top, "ImgBear"));
    ASSERT_TRUE(ui.GetUIPage<UIPMainBottom>() && ui.GetUIPage<UIPMainBottom>()->pVisible());
    EXPECT_FALSE(Shown(ui.GetUIPage<UIPMainBottom>(), "BestCp")) << "the current pet does not partner the driver";
    ASSERT_TRUE(ui.GetUIPage<UIPMainShortcut>() && ui.GetUIPage<UIPMainShortcut>()->pVisible());
    ASSERT_TRUE(ui.GetUIPage<UIPBottomTouch>() && ui.GetUIPage<UIPBottomTouch>()->pVisible());

    states.ChangeToGameState("GSCharacterChoose");
    Run(0.3f);
    // The bar is deleted and not just hidden, so a pointer to it must not be kept across the
    // change. It is fetched anew after the return to the main menu.
    EXPECT_EQ(ui.GetUIPage<UIPMainBottom>(), nullptr) << "leaving the main menu deletes the bottom bar";
    EXPECT_TRUE(ui.GetUIPage<UIPBottomTouch>()->pVisible()) << "the character screen shows the drag layer again";
    EXPECT_TRUE(ui.GetUIPage<UIPMainTop>()->pVisible());
    states.ChangeToGameState("GSSkill");
    Run(0.3f);
    // Here the drag layer is only hidden: the page still exists and can be asked.
    EXPECT_FALSE(ui.GetUIPage<UIPBottomTouch>()->pVisible());

    // Back in the main menu with the driver's partner pet: the rebuilt bottom bar shows the pair.
    uint32_t partnerPet = 0;
    // Looks for the pet whose mCpId names the current driver, so the test does not fix a pair that
    // the configuration may change. Ids without an item are skipped, and with several matches the
    // last one counts.
    for (uint32_t id = 40001; id <= 40006; ++id)
        if (Item(id) && Item(id)->petCfg->mCpId == Info().pCurCharacterId()) partnerPet = id;
    ASSERT_NE(partnerPet, 0u);
    // The pet is set before the jump, because the new bar decides on the pair when it is shown.
    Info().pCurPetId(partnerPet);
    states.ChangeToGameState("GSMainMenu");
    Run(0.3f);
    auto* bottom = ui.GetUIPage<UIPMainBottom>();
    ASSERT_TRUE(bottom && bottom->pVisible());
    EXPECT_TRUE(Shown(bottom, "BestCp"));
    // Both pictures come from the items' own icons, so they must follow whichever pet was found
    // above.
    EXPECT_EQ(bottom->GetChildCtrl<engine::Image>("BestCp/Img_pet")->Sprite(), Item(partnerPet)->mIconPath);
    EXPECT_EQ(bottom->GetChildCtrl<engine::Image>("BestCp/Img_hero")->Sprite(), Item(Info().pCurCharacterId())->mIconPath);
}

}  // namespace
}  // namespace menu_frame_test
