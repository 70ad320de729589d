/*
 * Answers page questions by class name through the UI system and passes refreshes, sounds and the
 * state query on to MetaHooks slots, so callers need not know the page classes.
 */
#include "meta/MetaPages.h"

#include "meta/MetaHooks.h"
#include "ui/UISystem.h"

bool MetaPages::IsLive(const std::string& className) { return UISystem::instance().GetUIPage(className) != nullptr; }

bool MetaPages::IsVisible(const std::string& className) {
    UIPageCore* page = UISystem::instance().GetUIPage(className);
    return page && page->pVisible();
}

void MetaPages::RefreshMainWallet() { MetaHooks::Current().mLogicMainMenuRefreshCoinDiamond_Num(); }

void MetaPages::RefreshShopWallet() {
    if (IsVisible("UIPMoneyShopping")) MetaHooks::Current().mUIPMoneyShoppingRefreshWallet(false);
}

void MetaPages::PlayGetRewardSound() { MetaHooks::Current().mPlayGameSound(GET_REWARD_SOUND); }

std::string MetaPages::CurrentState() { return MetaHooks::Current().mCurrentStateName(); }

bool MetaPages::InRace() {
    // With the state slot empty the name is an empty string, which counts as no race.
    std::string state = CurrentState();
    return state == "GSRace" || state == "GSEndlessMode";
}
