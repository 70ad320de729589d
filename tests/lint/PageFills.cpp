/*
 * Holds a table of ways to bring pages on screen filled with data, each entry giving a page name,
 * a label for the situation and a function that sets it up. Most of the work goes through the
 * game's own singletons: a fill writes the player archive, the race state or a service hook, then
 * enters a state or opens the page, which reads what was written. So data has to be set before the
 * page opens, except where a page takes it through calls after it is shown. Several numbers depend
 * on the archive's coin balance at the moment the fill runs, so the same table serves both an
 * ordinary and a rich player.
 */
#include "PageFills.h"

#include "PageLayoutWorld.h"
#include "app/menu/LogicMainMenu.h"
#include "app/menu/LogicMissionChoose.h"
#include "data/ItemSystem.h"
#include "data/archive/PlayerArchiveMgr.h"
#include "meta/EFeePointID.h"
#include "meta/EUpdateSource.h"
#include "meta/LogicCurrencySystem.h"
#include "meta/MetaHooks.h"
#include "meta/Reward00.h"
#include "race/LogicGame.h"
#include "race/RaceMetaServices.h"
#include "ui/UIPSysMsgDlg.h"
#include "ui/UISystem.h"
#include "ui_menu/UIPMainTop.h"
#include "ui_race/UIPCombo.h"
#include "ui_race/UIPContinueReady.h"
#include "ui_race/UIPFinishTip.h"
#include "ui_race/UIPGetNewFunction.h"
#include "ui_race/UIPGuideNPC.h"
#include "ui_race/UIPRaceMenu.h"
#include "ui_shop/UIPItemDialogs.h"
#include "ui_shop/UIPMoneyShopping.h"

namespace {

using W = PageLayoutWorld;

std::string Text(const char* key) { return TextSystem::instance().pGameText().GetData(key); }

/// A rich player has long numbers wherever a number is shown.
bool Rich() { return PlayerArchiveMgr::instance().GetCoin() > 1'000'000; }

// The class T chooses the page and the path names the folder of its template. Callers check the
// result for null before using it.
template <typename T>
T* Page() {
    return UISystem::instance().CreateAndGetUIPage<T>("QyxUI/Page/");
}

/// The race's result page as the race end opens it, after a mission won or lost.
void RaceResult(bool won) {
    // The result page is fed through LogicGame's fields, so all of them are set before the last
    // call opens it. Won means three stars and rank 1, lost means no stars and rank 6.
    LogicGame& game = LogicGame::instance();
    game.mCurMissionInfo = ItemSystem::instance().GetItemInfo(4);
    game.mStarCnt = won ? 3 : 0;
    game.mCurRank = won ? 1 : 6;
    const bool rich = Rich();
    game.mCoin = won ? (rich ? 99'999 : 2240) : 35;
    // On a win the base is below the total, 2100 of 2240 coins or 66,666 of 99,999 for a rich
    // player, so the two differ by a bonus. On a loss both are 35. Crystals and fragments have
    // base and total equal.
    game.mBaseCoinCnt = won ? (rich ? 66'666 : 2100) : 35;
    game.mCrystal = won ? (rich ? 9'999 : 120) : 0;
    game.mBaseCrystalCnt = game.mCrystal;
    game.mChest = won ? (rich ? 99 : 2) : 0;
    game.mFragment = won ? (rich ? 999 : 6) : 0;
    game.mBaseFragmentCnt = game.mFragment;
    // Comes last, because it opens the page from the values set above.
    game.OnBlockOPFinishToShowFinishPage({});
}

/// The race HUD as the race keeps it: every counter pushed once, with the numbers of a long race.
void RaceHud() {
    LogicGame& game = LogicGame::instance();
    game.mCurMissionInfo = ItemSystem::instance().GetItemInfo(1);
    // The mode is taken from the mission's own configuration, so the lap display below agrees with
    // the mission that was set. Mission 1 must exist in the item data, as the pointer is used
    // unchecked.
    game.mRaceMode = game.mCurMissionInfo->pMissionCfg()->pRealRaceMode();
    auto* hud = Page<UIPRaceMenu>();
    if (!hud) return;
    hud->Show();
    const bool rich = Rich();
    // The total goes in before the current lap; with 3 of 3 the HUD stands on the last lap.
    hud->SetLapTotalCntAndUI(3, game.mRaceMode);
    hud->RefreshLapCntUI(3);
    hud->RefreshSpeedUI(rich ? 999 : 88);
    hud->RefreshCoinUI(rich ? 99'999 : 120);
    // Seconds: 5999.9 is 99 minutes 59.9 seconds, and 83.4 is 1 minute 23.4 seconds. The ordinary
    // lap time below, 27.8, is a third of 83.4.
    hud->RefreshTimeUI(rich ? 5999.9f : 83.4f);
    hud->RefreshLapTimeUI(rich ? 599.9f : 27.8f);
    hud->RefreshRankingUI(rich ? 6 : 1, 6);
    // Six different, falling values, so that no two racers share a place on the progress display.
    hud->RefreshRaceProgress(0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f);
    hud->RefreshPropUI();
    hud->RefreshPropCnt();
}

/// The banner the race end shows for three seconds.
void FinishTip(bool won) {
    auto* page = Page<UIPFinishTip>();
    if (!page) return;
    page->Show();
    page->ShowWinOrLose(won);
}

/// The main menu of a player who has signed in today.
void MainMenu() {
    // Cleared before the state is entered; the sign-in entry of the table enters the same state
    // without clearing it.
    PlayerArchiveMgr::instance().pPlayerArchiveInfo()->pCanSignFlag(false);
    W::EnterState("GSMainMenu");
}

// One reward each of coins, diamonds and energy, all with the same amount. An id without item data
// is left out, so the list can be shorter than three.
std::vector<Reward00::Item> SomeRewards() {
    const uint32_t n = Rich() ? 9'999'999 : 200;
    std::vector<Reward00::Item> items;
    for (uint32_t id : {PlayerArchiveMgr::COIN_ITEM_ID, PlayerArchiveMgr::DIAMOND_ITEM_ID, PlayerArchiveMgr::ENERGY_ITEM_ID})
        if (ItemInfoPtr item = ItemSystem::instance().GetItemInfo(id)) items.emplace_back(item, n);
    return items;
}

}  // namespace

// Several entries may share a page name, so the label is what tells them apart. The number at the
// end of some entries is given only where the page needs its own timing.
const std::vector<PageFill>& PageFills() {
    // Built once, on the first call. Game data and texts are looked up inside the lambdas, so
    // building the table touches none of the singletons and each fill sees the archive as it is
    // when run.
    static const std::vector<PageFill> fills = {
        // The main menu: its three bars as the state shows them once today's sign-in is done, and the
        // calendar over them on the first entry of the day.
        {"UIPMainBottom", "main menu", [](W&) { MainMenu(); }},
        {"UIPMainShortcut", "main menu", [](W&) { MainMenu(); }},
        {"UIPMainTop", "main menu", [](W&) { MainMenu(); }},
        {"UIPSignIn", "first entry of the day", [](W&) { W::EnterState("GSMainMenu"); }},
        // The choose screens with the top bar.
        {"UIPGunChoose", "vehicle screen", [](W&) { W::EnterState("GSGunChoose"); }},
        {"UIPGunChoose", "vehicle screen after the first race",
         [](W&) {
             // The first race gives a new player the first vehicle.
             PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
             // The first vehicle of the item list, which must not be empty.
             const uint32_t first = ItemSystem::instance().GetItemInfoList(EItemType::Gun).front()->pItemId();
             // Granted only when missing, so running this on an archive that already owns the
             // vehicle does not add a second one.
             if (!archive.IsOwnItem(first)) archive.UpdateItem(first, 1, false);
             archive.pPlayerArchiveInfo()->pCurGunId(first);
             W::EnterState("GSGunChoose");
         }},
        {"UIPCharacterChoose", "driver screen", [](W&) { W::EnterState("GSCharacterChoose"); }},
        {"UIPPet", "pet screen", [](W&) { W::EnterState("GSPet"); }},
        {"UIPPet", "pet list",
         [](W& w) {
             W::EnterState("GSPet");
             // The pet state gets a second to come up before the hook is called to move on to the
             // list.
             w.Settle(1.0f);
             MetaHooks::Current().mUIPPetGoToPetUI();
         }},
        {"UIPSkill", "skill screen", [](W&) { W::EnterState("GSSkill"); }},
        {"UIPMissionChoose", "mission map", [](W&) { W::EnterState("GSMissionChoose"); }},
        {"UIPMissionInfo", "mission 1",
         [](W&) {
             // The mission id must be set before the state is entered: it is all that sets this
             // entry apart from the plain mission map.
             LogicMissionChoose::instance().pReadyInfoMissioinId(1);
             W::EnterState("GSMissionChoose");
         }},
        {"UIPEndlessChoose", "endless screen", [](W&) { W::EnterState("GSEndlessChoose"); }},
        // The race's pages.
        {"UIPRaceMenu", "race", [](W&) { RaceHud(); }},
        // Its buttons come after the stars.
        {"UIPFinishMission", "won", [](W&) { RaceResult(true); }, 5.0f},
        {"UIPFinishMission", "won, lucky chest on",
         [](W&) {
             // Replaced before the result page opens, so that the page finds the chest switched
             // on.
             RaceMetaServices::Current().showLuckyChest = [] { return true; };
             RaceResult(true);
         },
         5.0f},
        {"UIPFinishMission", "lost", [](W&) { RaceResult(false); }, 5.0f},
        {"UIPCombo", "drift combo",
         [](W&) {
             if (auto* page = Page<UIPCombo>()) page->ShowCombo("Drift", Rich() ? 999 : 3);
         }},
        {"UIPFinishTip", "won", [](W&) { FinishTip(true); }, 1.0f},
        {"UIPFinishTip", "lost", [](W&) { FinishTip(false); }, 1.0f},
        {"UIPGetNewFunction", "pets unlocked",
         [](W&) {
             if (auto* page = Page<UIPGetNewFunction>()) {
                 // The text is added before the show animation starts, so the page does not appear
                 // empty.
                 page->AddInfo(Text("NewFunctionTip.Title"), Text("NewFunctionTip.UnlockPet"));
                 page->AnimationShow();
             }
         }},
        {"UIPGuideNPC", "talk",
         [](W&) {
             if (auto* page = Page<UIPGuideNPC>()) {
                 page->Show();
                 page->ShowNPCTalk(Text("Guide.Battle.Talk1"));
             }
         }},
        {"UIPContinueReady", "count",
         [](W&) {
             if (auto* page = Page<UIPContinueReady>()) {
                 page->Show();
                 page->SetCountTime(3.0f);
             }
         }},
        // The shop and its dialogs.
        {"UIPMoneyShopping", "coins", [](W&) { UIPMoneyShopping::ShowOnTab(EMONEY_SHOP_SHOW_TYPE::Gold); }},
        {"UIPMoneyShopping", "diamonds", [](W&) { UIPMoneyShopping::ShowOnTab(EMONEY_SHOP_SHOW_TYPE::Diamond); }},
        {"UIPMoneyShopping", "gift packs", [](W&) { UIPMoneyShopping::ShowOnTab(EMONEY_SHOP_SHOW_TYPE::Gift); }},
        {"UIPGetReward", "three rewards",
         [](W&) { Reward00::instance().Show(Text("AD.Reward.Title"), Text("AD.Reward.Content"), SomeRewards(), nullptr, false, Reward00::EShowTime::None); }},
        {"UIPItemInfo", "coins",
         [](W&) { UIPItemInfo::ShowItem(ItemSystem::instance().GetItemInfo(PlayerArchiveMgr::COIN_ITEM_ID), ""); }},
        // The message dialog in its uses.
        {"UIPSysMsgDlg", "exit dialog", [](W&) { LogicMainMenu::instance().ShowExitDialog(); }},
        {"UIPSysMsgDlg", "coin exchange",
         [](W&) {
             // The shop's largest coin pack, with the diamonds for it.
             PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
             // The update adds to the balance: 999 diamonds become 1999, while 1000 or more stay
             // as they are.
             if (archive.GetDiamond() < 1000) archive.UpdateDiamond(1000, false);
             LogicCurrencySystem::instance().ReChargeCoin(EUpdateSource::MoneyShop, EFeePointID::CoinsGoods_5);
         }},
        {"UIPSysMsgDlg", "buy diamonds",
         [](W&) {
             PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
             // Takes away exactly what the player has, so 250 diamonds get an update of -250. The
             // cast comes before the minus so that the negation is done on a signed number. The
             // same purchase as in the entry above then meets an empty balance.
             archive.UpdateDiamond(-static_cast<int32_t>(archive.GetDiamond()), false);
             LogicCurrencySystem::instance().ReChargeCoin(EUpdateSource::MoneyShop, EFeePointID::CoinsGoods_5);
         }},
        {"UIPSysMsgDlg", "buy energy",
         [](W& w) {
             PlayerArchiveMgr& archive = PlayerArchiveMgr::instance();
             // Energy is emptied before the vehicle screen is entered, so the top bar comes up
             // with none.
             archive.UpdateEnergy(-static_cast<int32_t>(archive.GetEnergy()), false);
             W::EnterState("GSGunChoose");
             w.Settle(1.0f);
             // The dialog is reached as a player would, by tapping the plus on the top bar. The
             // bar is looked up and not created, so without it nothing is tapped.
             if (auto* bar = UISystem::instance().GetUIPage<UIPMainTop>()) W::Tap(bar, "Energy/BtnPlus");
         }},
        {"UIPSysMsgDlg", "notice", [](W&) { UIPSysMsgDlg::Show_GT("Energy.Buy.Enough"); }},
        // The system pages.
        {"UIPSysFloatTips", "a tip", [](W&) { UISystem::pFloatTips().Show(Text("Energy.Buy.Enough")); }},
        {"UIPSysBlockOP", "a wait", [](W&) { UISystem::pUIBlockOP().Begin(30.0f); }},
        {"UIGuideMask", "full mask", [](W&) { UISystem::instance().CreateUIGuideFullMask(0.6f); }},
    };
    // The table is static, so the reference stays valid after the call.
    return fills;
}
