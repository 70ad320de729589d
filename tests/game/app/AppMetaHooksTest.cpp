/*
 * Checks that calls made through the hook tables, service objects and managers of the lower layers
 * end in the right page, game state or archive change. Most tests first fill the process-wide
 * tables with AppMetaHooks::Install, then call from the caller's side and look up the resulting
 * page through UISystem. The hooks, managers and pages are shared by the whole process, so a test
 * that replaces a global piece usually puts it back before it ends. Archive values are compared
 * with absolute numbers, which relies on the fixture giving each test a fresh archive.
 */
#include <gtest/gtest.h>

#include "app/AppMetaHooks.h"
#include "app/AppShopPageServices.h"
#include "app/AppSysMsgDlgServices.h"
#include "game/app/menu/MenuTestFixture.h"
#include "meta/LogicGiftSystem.h"
#include "meta/ReceptionMgr.h"
#include "meta/Reward00.h"
#include "race/RaceResultPages.h"
#include "data/DataHooks.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIPSysMsgDlg.h"
#include "ui/UISystem.h"
#include "ui_shop/UIBuyButton.h"
#include "ui_shop/UIPGetReward.h"
#include "ui_shop/UIPItemDialogs.h"
#include "ui_shop/UIPMoneyShopping.h"
#include "ui_shop/UIPReChargePrompt.h"

namespace {

using AppMetaHooksTest = MenuTest;

TEST_F(AppMetaHooksTest, TheMetaGameReachesTheShellAndTheArchiveReachesThePacks) {
    AppMetaHooks::Install();
    MetaHooks& hooks = MetaHooks::Current();
    // With no state entered the hook gives an empty name. After the change it gives the new name
    // in the same call sequence, with no frame run in between.
    EXPECT_EQ(hooks.mCurrentStateName(), "");
    GameStateMgr::instance().ChangeToGameState("GSSkill");
    EXPECT_EQ(hooks.mCurrentStateName(), "GSSkill");
    MainObj* main = BackKeyMainObj();
    // The hook takes only the flag and finds the main object by itself, so the effect is read back
    // on the object from BackKeyMainObj().
    hooks.mMainObjSetDoNotEscape(true);
    EXPECT_TRUE(main->pDoNotEscape());
    // An assertion, because the next line calls the hook and an unset one cannot be called.
    ASSERT_TRUE(ArchiveHooks::Current().mIsEverBuy);
    EXPECT_FALSE(ArchiveHooks::Current().mIsEverBuy(10016));
    // The same hook answers differently before and after this line, so it must read the archive at
    // each call and not a copy taken at installation.
    Archive().UpdateItem(10016, 1, false);
    EXPECT_TRUE(ArchiveHooks::Current().mIsEverBuy(10016));
}

TEST_F(AppMetaHooksTest, ADiamondShortfallOpensTheRechargePrompt) {
    AppMetaHooks::Install();
    GameStateMgr::instance().ChangeToGameState("GSMainMenu");
    // Every answer is kept, so the comparison at the end checks both the code and that there was
    // exactly one call. Opening the prompt must therefore not answer by itself.
    std::vector<EFeeResultCode> answers;
    LogicCurrencySystem::instance().ShowReChargePrompt(EBuyTargetType::Common, 0, EPayType::Diamond, 20,
                                                       [&answers](EFeeResultCode code, const std::any&) {
                                                           answers.push_back(code);
                                                           return true;
                                                       });
    auto* prompt = UISystem::instance().GetUIPage<UIPReChargePrompt>();
    ASSERT_TRUE(prompt && prompt->pVisible());
    // A shortfall of 20 diamonds selects the first diamond pack as the offer.
    EXPECT_EQ(prompt->pFeeID(), EFeePointID::DiamondGoods_1);
    engine::RectTransform* close = prompt->GetChildCtrl("Button_Close");
    ASSERT_NE(close, nullptr);
    Run(0.5f);
    engine::PointerEventData data;
    // The click goes straight to the page with the button's object as its target, so no screen
    // position or hit test takes part.
    prompt->UIPointerClick(data, close->gameObject());
    EXPECT_EQ(answers, std::vector<EFeeResultCode>{EFeeResultCode::FeeCancel});
}

TEST_F(AppMetaHooksTest, ThePayLookOpensTheShopsDiamondTabWhoseHeaderCountsEveryGrant) {
    AppMetaHooks::Install();
    AppShopPageServices().ShowMoneyShoppingDiamondTab();
    auto* shop = UISystem::instance().GetUIPage<UIPMoneyShopping>();
    ASSERT_TRUE(shop && shop->pVisible());
    EXPECT_EQ(shop->pCurrentShowPage(), EMONEY_SHOP_SHOW_TYPE::Diamond);
    EXPECT_TRUE(shop->pTogDiamond()->IsOn());
    // A pack granted elsewhere while the shop is shown.
    LogicGiftSystem::instance().GrantGift(EGiftID::NewPlayer);
    // The header may lag behind the archive, so a little over one second of frames runs before the
    // two are compared.
    Run(1.05f);
    EXPECT_EQ(shop->pDiamondValues()->GetText(), std::to_string(Archive().GetDiamond()));
    EXPECT_EQ(shop->pGoldValues()->GetText(), std::to_string(Archive().GetCoin()));
    // Guards the comparisons above: had the gift given no diamonds, the header and the archive
    // could agree on "0" and prove nothing.
    EXPECT_GT(Archive().GetDiamond(), 0u);
}

TEST_F(AppMetaHooksTest, TheAdRewardsDiamondsAreGrantedAndSaved) {
    // The counter belongs to a shared manager, so only the difference across the grant counts.
    uint64_t saves = SimpleLSManager::instance().pSaveCount();
    AppSysMsgDlgServices().GrantAdReward(5);
    EXPECT_EQ(Archive().GetDiamond(), 5u);
    // Exactly one more: the grant must save by itself, and must not save twice.
    EXPECT_EQ(SimpleLSManager::instance().pSaveCount(), saves + 1);
}

}  // namespace

namespace {

TEST_F(AppMetaHooksTest, TheAdRewardShowsThePopupWithItsDiamondsAndRunsItsActionOnceWhenItCloses) {
    int hidden = 0;
    AppSysMsgDlgServices services;
    services.ShowAdReward("title", "text", [&hidden] { ++hidden; });
    auto* popup = UISystem::instance().GetUIPage<UIPGetReward>();
    ASSERT_TRUE(popup && popup->pVisible());
    ASSERT_EQ(popup->pRewardItemList().size(), 1u);
    // The pointer form of any_cast gives null for another type instead of throwing, so the
    // assertion below also catches a row that carries the wrong kind of data.
    const auto* item = std::any_cast<Reward00::Item>(&popup->pRewardItemList()[0]->pData());
    ASSERT_TRUE(item && item->mItemCfg);
    EXPECT_EQ(item->mItemCfg->mItemId, PlayerArchiveMgr::DIAMOND_ITEM_ID);
    // ShowAdReward is given no amount, so the 5 comes from the service itself.
    EXPECT_EQ(item->mItemCount, 5u);
    EXPECT_EQ(hidden, 0);
    // The popup deletes itself when hidden, so the pointer must not be used after this line.
    popup->Hide();
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(UISystem::instance().GetUIPage<UIPGetReward>(), nullptr) << "the popup deletes itself";

    // Without the popup connected the action runs at once.
    MetaHooks::Current().mUIPGetRewardShowWithData = nullptr;
    // The count goes from 1 to 2 without any page being closed, so a caller can rely on its action
    // running whether or not a popup can be shown.
    services.ShowAdReward("title", "text", [&hidden] { ++hidden; });
    EXPECT_EQ(hidden, 2);
}

}  // namespace

namespace {

TEST_F(AppMetaHooksTest, TheMessageDialogsBuyBoxShowsItsIconAndPriceThroughThePriceButton) {
    // The dialog asks the installed services for the look of its price, so they must be in place
    // before ShowBuy builds the buy box. Install takes ownership of the object.
    SysMsgDlgServices::Install(std::make_unique<AppSysMsgDlgServices>());
    UIPSysMsgDlg* dlg = UIPSysMsgDlg::ShowBuy(nullptr, "Energy", "Buy 100 energy?", EPayType::Diamond, 10, "Buy", 0);
    ASSERT_NE(dlg, nullptr);
    engine::RectTransform* button = dlg->GetChildCtrl("Button_Buy");
    ASSERT_TRUE(button && button->gameObject()->GetComponent<UIBuyButton>());
    // The paths start at the dialog's root. The pay type given to ShowBuy ends as the icon's name
    // and the price of 10 as the text "10", both on children of the button.
    EXPECT_EQ(dlg->GetChildCtrl<engine::Image>("Button_Buy/Price/Image")->Sprite(), "Icon_Diamond");
    EXPECT_EQ(dlg->GetChildCtrl<engine::Text>("Button_Buy/Price/Text")->GetText(), "10");
    EXPECT_EQ(dlg->GetChildCtrl<engine::Text>("Button_Buy/Text")->GetText(), "Buy");
    // Empties the global slot, so later tests do not reach the services installed here.
    SysMsgDlgServices::Install(nullptr);
}

}  // namespace

#include "app/menu/LogicMainMenu.h"
#include "app/state/GSMainMenu.h"
#include "race/RaceMetaServices.h"
#include "ui/UIPSysFloatTips.h"

namespace {

// Gives the texts of the float tips in list order. Entries without a tip or without a page are
// skipped, since they have no text to read.
std::vector<std::string> TipTexts() {
    std::vector<std::string> texts;
    for (const auto& tip : UISystem::pFloatTips().pFloatTipsList())
        if (tip && tip->pPage()) texts.push_back(tip->pPage()->pTxtContent()->GetText());
    return texts;
}

TEST_F(AppMetaHooksTest, AFinishHeldBackOutsideTheMenusShowsWhenTheMainMenuOpens) {
    // The real main-menu state.
    GameStateMgr& states = GameStateMgr::instance();
    // The manager is emptied first, so that the change further down enters the GSMainMenu
    // registered here and runs its real opening code.
    states.DoTerminate();
    states.RegisterState(std::make_unique<GSMainMenu>());
    LogicMainMenu& menu = LogicMainMenu::instance();
    // The race end reports five wins before any menu state: the first win achievement finishes quietly.
    RaceMetaServices::Current().checkAndFinishAchievement(EAchievementType::WinCnt, 5, true);
    // The achievement itself is finished at once; only its message waits. The flag checked below
    // carries the message over to the opening of the menu.
    EXPECT_EQ(Archive().GetAchievementArchive(3011)->mAchiState, ETaskState::Finish);
    EXPECT_TRUE(TipTexts().empty());
    EXPECT_TRUE(menu.pIsFinishAchievement_Tips());
    states.ChangeToGameState("GSMainMenu");
    // Comparing the whole list also rules out a second tip for the same finish.
    EXPECT_EQ(TipTexts(), std::vector<std::string>{Text("Finish.Achievement.FloatTips")});
    EXPECT_FALSE(menu.pIsFinishAchievement_Tips()) << "shown once";
    EXPECT_TRUE(ArchiveHooks::Current().mPetLevelUp) << "the archive's pet level-ups count as well";
    // Drops the race's service table, so a later test does not call into this one's wiring.
    RaceMetaServices::Reset();
}

TEST_F(AppMetaHooksTest, TheItemComebackAndRatingPagesAnswerTheirCallers) {
    AppMetaHooks::Install();
    // The item system only knows the request; the page is opened by the shell through the
    // installed hook, which is cleared again at the end.
    ItemSystem::instance().ShowItemInfoUI(PlayerArchiveMgr::COIN_ITEM_ID, "");
    auto* info = UISystem::instance().GetUIPage<UIPItemInfo>();
    ASSERT_TRUE(info && info->pVisible());
    ReceptionMgr::instance().ShowRewardPage(nullptr, ItemSystem::instance().GetItemInfo(PlayerArchiveMgr::COIN_ITEM_ID), 2000);
    auto* comeback = UISystem::instance().GetUIPage<UIPReCheckInReward>();
    ASSERT_TRUE(comeback && comeback->pVisible());

    // The race end's prompt: once a run, and the card draw after it when asked.
    RaceResultPages& results = RaceResultPages::Current();
    int cards = 0;
    // Replaces the card draw with a counter, so the step after the rating page can be observed
    // without opening another page.
    results.showRandomReward = [&cards] { ++cards; };
    EXPECT_FALSE(results.ratingWasShown());
    results.markRatingShown();
    EXPECT_TRUE(results.ratingWasShown());
    // The mark set above does not stop this call: the once-a-run rule is kept by the caller, who
    // asks ratingWasShown() first.
    results.showRating(true);
    auto* rating = UISystem::instance().GetUIPage<UIPGotoRating>();
    ASSERT_TRUE(rating && rating->pVisible());
    rating->Hide();
    EXPECT_EQ(cards, 1);
    // With false, closing the page must not lead to a card draw, so the count stays at 1. The page
    // outlives its Hide, and the same pointer is used again.
    results.showRating(false);
    rating->Hide();
    EXPECT_EQ(cards, 1);
    // A static flag that outlives the page; left set, it would tell later tests that the prompt
    // had been shown.
    UIPGotoRating::WAS_SHOW = false;
    RaceResultPages::Reset();
    DataHooks::SetShowItemInfo(nullptr);
}

}  // namespace
