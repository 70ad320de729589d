/*
 * Fills four sets of callbacks, for the meta-game, the data layer, the save archive and the race,
 * so that those layers can reach pages and managers they do not include themselves. Control later
 * runs from a lower layer through its hook into a singleton or a page found by the UI system. The
 * lambdas capture nothing from Install and look their target up when called, so the targets need
 * not exist when Install runs. Calls to a page that is not found are dropped.
 */
#include "app/AppMetaHooks.h"

#include <string>
#include <utility>

#include "app/MainObj.h"
#include "app/audio/AudioSystem.h"
#include "app/menu/LogicMainMenu.h"
#include "app/menu/LogicMissionChoose.h"
#include "app/state/GameStateMgr.h"
#include "data/DataHooks.h"
#include "data/archive/ArchiveHooks.h"
#include "meta/LogicAchievement.h"
#include "meta/LogicBuySystem.h"
#include "meta/LogicCharacterChoose.h"
#include "meta/LogicEnergy.h"
#include "meta/LogicGiftSystem.h"
#include "meta/LogicGunChoose.h"
#include "meta/LogicOnlineAward.h"
#include "meta/LogicPet.h"
#include "meta/LogicSkill.h"
#include "meta/LogicSwitch.h"
#include "meta/LogicTask.h"
#include "meta/LogicVIP.h"
#include "meta/MetaHooks.h"
#include "meta/MetaPages.h"
#include "race/IEndlessChoosePage.h"
#include "race/LogicEndless.h"
#include "race/RaceMetaServices.h"
#include "race/RaceResultPages.h"
#include "ui/UISystem.h"
#include "ui_shop/UIPActivities.h"
#include "ui_shop/UIPGetReward.h"
#include "ui_shop/UIPItemDialogs.h"
#include "ui_shop/UIPMoneyShopping.h"
#include "ui_shop/UIPReChargePrompt.h"
#include "ui_shop/UIPTextPages.h"
#include "ui_shop/UIPVipIntroduction.h"
#include "ui_shop/UnlockOfferPage.h"

namespace {

constexpr const char* ENDLESS_CHOOSE_PAGE = "UIPEndlessChoose";

/// The live endless choose page; none before the endless screen was first shown.
IEndlessChoosePage* EndlessChoosePage() {
    // The cast gives null both when no page is found and when the page does not implement the
    // interface, so callers have one pointer to test.
    return dynamic_cast<IEndlessChoosePage*>(UISystem::instance().GetUIPage(std::string(ENDLESS_CHOOSE_PAGE)));
}

}  // namespace

void AppMetaHooks::Install() {
    MetaHooks& hooks = MetaHooks::Current();
    // The main object may be absent, in which case the flag change is dropped and not kept for
    // later.
    hooks.mMainObjSetDoNotEscape = [](bool value) {
        if (MainObj* main = MainObj::instance()) main->pDoNotEscape(value);
    };
    // With no active state the name is an empty string, so callers can compare it without a null
    // test.
    hooks.mCurrentStateName = [] {
        GSBase* state = GameStateMgr::instance().GetTopActiveGameState();
        return state ? state->name() : std::string();
    };
    hooks.mLogicMainMenuRefreshCoinDiamond_Num = [] { LogicMainMenu::instance().RefreshCoinDiamond_Num(); };
    hooks.mLogicMainMenuSetOpenAskExitDlg = [](bool open) { LogicMainMenu::instance().pIsOpenAskExitDlg(open); };
    hooks.mLogicMainMenuCallExitProcess = [] { LogicMainMenu::instance().CallExitProcess(); };
    // pIsFinishAchievement_Tips is both getter and setter: without an argument it reads the
    // pending mark, with a bool it writes it. The two hooks keep these uses apart.
    hooks.mLogicMainMenuIsFinishAchievement_Tips = [] { return LogicMainMenu::instance().pIsFinishAchievement_Tips(); };
    hooks.mLogicMainMenuSetFinishAchievement_Tips = [](bool pending) { LogicMainMenu::instance().pIsFinishAchievement_Tips(pending); };
    hooks.mLogicMainMenuSetFinishTask_Tips = [](bool pending) { LogicMainMenu::instance().pIsFinishTask_Tips(pending); };
    hooks.mLogicMainMenuSetFinishActivity_Tips = [](bool pending) { LogicMainMenu::instance().pIsFinishActivity_Tips(pending); };
    hooks.mGameStateMgrChangeToGameState = [](const std::string& state) { GameStateMgr::instance().ChangeToGameState(state); };
    hooks.mLogicMissionChooseReadyInfoMissioinId = [] { return LogicMissionChoose::instance().pReadyInfoMissioinId(); };
    hooks.mLogicGunChooseReturn = [] { LogicGunChoose::instance().Return(); };
    hooks.mLogicCharacterChooseReturn = [] { LogicCharacterChoose::instance().Return(); };
    hooks.mLogicPetReturn = [] { LogicPet::instance().Return(); };
    hooks.mLogicSkillAnimationJumpToMainMenu = [] { LogicSkill::instance().AnimationJumpToMainMenu(); };
    hooks.mPlayGameSound = [](const std::string& name) { AudioSystem::instance().pSound().PlayGameSound(name); };
    hooks.mUIPGetRewardShowWithData = &UIPGetReward::ShowOnPage;
    // The callback and the user data arrive by value and are moved on, so this wrapper adds no
    // further copy of what they hold.
    hooks.mUIPReChargePromptShow_RC = [](EBuyTargetType target, LogicCurrencySystem::Dele_ReChargeDlgHide callback,
                                         uint32_t itemId, EPayType payType, uint32_t price, EFeePointID fee,
                                         std::any userData) {
        UIPReChargePrompt::Show_RC(target, std::move(callback), itemId, payType, price, fee, std::move(userData));
    };
    hooks.mUIPMoneyShoppingRefreshWallet = &UIPMoneyShopping::RefreshWalletOnPage;
    // This only refreshes a page that the lookup finds; it does not show one.
    hooks.mUIPActivitiesRefreshScrollList = [] {
        if (auto* page = UISystem::instance().GetUIPage<UIPActivities>()) page->RefreshScrollList();
    };
    // The VIP page and the mission map's unlock offer, found live by their callers first.
    hooks.mUIPVipIntroductionReflashSelectLevel = [] {
        if (auto* page = UISystem::instance().GetUIPage<UIPVipIntroduction>()) page->ReflashSelectLevel();
    };
    hooks.mUIPVipIntroductionReflashUIContent = [] {
        if (auto* page = UISystem::instance().GetUIPage<UIPVipIntroduction>()) page->ReflashUIContent();
    };
    // The texts and the price go straight into the page and are not stored here. The caller must
    // therefore have the page in place before this call, or the data is lost.
    hooks.mUIPUnlockAllMissionBuySetData = [](const std::string& title, const std::string& freeDesc,
                                              const std::string& payDesc, uint32_t price, const std::string& buttonText) {
        if (auto* page = UISystem::instance().GetUIPage<UIPUnlockAllMissionBuy>())
            page->SetData(title, freeDesc, payDesc, price, buttonText);
    };
    hooks.mUIPNetNoticeSetContent = &UIPNetNotice::SetContentOnPage;
    hooks.mUIPNetNoticeSetShowGiftPageOnHide = &UIPNetNotice::SetShowGiftPageOnHideOnPage;
    hooks.mUIPNetNoticeBeforeShow = &UIPNetNotice::BeforeShowOnPage;
    hooks.mUIPReCheckInRewardShow = &UIPReCheckInReward::ShowOnPage;
    DataHooks::SetShowItemInfo(&UIPItemInfo::ShowItem);
    // The race end's rating prompt, once a run; the card draw may follow its close.
    RaceResultPages& results = RaceResultPages::Current();
    // The mark is a static of the page class, so it can be read and set without a rating page.
    // Showing the prompt through showRating does not set it here; the race end has to call
    // markRatingShown as well.
    results.ratingWasShown = [] { return UIPGotoRating::WAS_SHOW; };
    results.markRatingShown = [] { UIPGotoRating::WAS_SHOW = true; };
    results.showRating = [](bool cardAfter) {
        // Unlike the page refreshes above, this asks the UI system to create the page. It can
        // still come back null, and then no prompt and no close callback are set up.
        auto* page = UISystem::instance().CreateAndGetUIPage<UIPGotoRating>(MetaPages::PAGE_FOLDER);
        if (!page) return;
        if (cardAfter)
            page->pOnHideCB([] {
                // showRandomReward is fetched when the rating page closes and not when it opens,
                // so the hook in force at that moment is used. It may be empty, hence the test
                // before the call. The callback is attached before AnimationShow, so it is in
                // place by the time the page can close.
                if (auto& show = RaceResultPages::Current().showRandomReward) show();
            });
        page->AnimationShow();
    };
    ArchiveHooks& archive = ArchiveHooks::Current();
    // The archive deals in plain pack numbers; the cast to EGiftID happens here, which keeps that
    // type out of its hook.
    archive.mIsEverBuy = [](uint32_t packId) { return LogicGiftSystem::instance().IsEverBuy(static_cast<EGiftID>(packId)); };
    archive.mCheckEnergy = [] { LogicEnergy::instance().checkEnergy(); };
    archive.mGetCurrentVipLevel = [] { return static_cast<int32_t>(LogicVIP::instance().getCurrentVipLevel()); };
    // Each call counts one pet level-up. The final true stands where the race's achievement hook
    // below passes its save argument.
    archive.mPetLevelUp = [] { LogicAchievement::instance().CheckAndFinishAchievement(EAchievementType::PetLvUpCnt, 1, true); };
    archive.mOnlineAwardFirstInterval = [] { return LogicOnlineAward::instance().FirstWait(); };
    // The race sits below the meta-game and reaches its purchases, packs and VIP grade through these.
    RaceMetaServices& race = RaceMetaServices::Current();
    race.buyItem = [](uint32_t itemId, EItemType type, uint32_t count, EPayType payType) {
        return LogicBuySystem::instance().BuyItem(itemId, type, static_cast<int32_t>(count), payType);
    };
    race.buyReLive = [](EPayType payType, uint32_t revivesUsed) {
        return LogicBuySystem::instance().BuyReLive(payType, revivesUsed, nullptr);
    };
    race.vipLevel = [] { return static_cast<int32_t>(LogicVIP::instance().getCurrentVipLevel()); };
    race.isEverBuy = [](uint32_t packId) { return LogicGiftSystem::instance().IsEverBuy(static_cast<EGiftID>(packId)); };
    // Both pack numbers are turned into EGiftID on the way in, and the result is turned back into
    // a plain number on the way out, so the race needs no gift type.
    race.showGiftPage = [](uint32_t packId, uint32_t followPackId) {
        return static_cast<uint32_t>(
            LogicGiftSystem::instance().ShowGiftPage(static_cast<EGiftID>(packId), static_cast<EGiftID>(followPackId)));
    };
    race.checkAndFinishTask = [](EDailyTaskType type, uint32_t count, bool save) {
        LogicTask::instance().CheckAndFinishTask(type, count, save);
    };
    race.checkAndFinishAchievement = [](EAchievementType type, uint32_t count, bool save) {
        LogicAchievement::instance().CheckAndFinishAchievement(type, count, save);
    };
    // The switches are read at each call and not copied during Install, so a value that
    // LogicSwitch changes later is the one the race sees.
    race.showLuckyChest = [] { return LogicSwitch::instance().pShowLuckyChest(); };
    race.showPet = [] { return LogicSwitch::instance().pShowPet(); };
    race.endlessBtnShow = [] { return LogicSwitch::instance().pEndlessBtnShow(); };
    // The lock accessors are overloaded: without an argument they read the lock, and with false
    // they open it. The unlock hooks can only open a system, never lock it again.
    race.petSystemLocked = [] { return LogicPet::instance().pIsLockPetSystem(); };
    race.unlockPetSystem = [] { LogicPet::instance().pIsLockPetSystem(false); };
    race.skillSystemLocked = [] { return LogicSkill::instance().pIsLockSkillSystem(); };
    race.unlockSkillSystem = [] { LogicSkill::instance().pIsLockSkillSystem(false); };
    // The endless screen: Back by the page in front, and its ticket and gift refreshes.
    hooks.mLogicEndlessReturn = [] { LogicEndless::instance().Return(); };
    hooks.mUIPEndlessChooseRefreshTicketShow = [] {
        if (auto* page = EndlessChoosePage()) page->RefreshTicketShow();
    };
    hooks.mUIPEndlessChooseRefreshGiftBtn = [] {
        if (auto* page = EndlessChoosePage()) page->RefreshGiftBtn();
    };
    // Stricter than the meta-game's ticket hook above: the page must also be visible. The page is
    // kept as a UIPageCore as well, because visibility is asked of that type and the refresh of
    // the interface. Testing choose first also covers a null page, since casting null gives null.
    archive.mRefreshTicketShow = [] {
        UIPageCore* page = UISystem::instance().GetUIPage(std::string(ENDLESS_CHOOSE_PAGE));
        if (auto* choose = dynamic_cast<IEndlessChoosePage*>(page); choose && page->pVisible()) choose->RefreshTicketShow();
    };
}
