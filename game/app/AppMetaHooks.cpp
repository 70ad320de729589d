#include "app/AppMetaHooks.h"

#include <string>

#include "app/MainObj.h"
#include "app/audio/AudioSystem.h"
#include "app/menu/LogicMainMenu.h"
#include "app/state/GameStateMgr.h"
#include "data/archive/ArchiveHooks.h"
#include "meta/LogicEnergy.h"
#include "meta/LogicGiftSystem.h"
#include "meta/LogicVIP.h"
#include "meta/MetaHooks.h"
#include "ui_shop/UIPGetReward.h"

void AppMetaHooks::Install() {
    MetaHooks& hooks = MetaHooks::Current();
    hooks.mMainObjSetDoNotEscape = [](bool value) {
        if (MainObj* main = MainObj::instance()) main->pDoNotEscape(value);
    };
    hooks.mCurrentStateName = [] {
        GSBase* state = GameStateMgr::instance().GetTopActiveGameState();
        return state ? state->name() : std::string();
    };
    hooks.mLogicMainMenuRefreshCoinDiamond_Num = [] { LogicMainMenu::instance().RefreshCoinDiamond_Num(); };
    hooks.mLogicMainMenuSetOpenAskExitDlg = [](bool open) { LogicMainMenu::instance().pIsOpenAskExitDlg(open); };
    hooks.mLogicMainMenuCallExitProcess = [] { LogicMainMenu::instance().CallExitProcess(); };
    hooks.mPlayGameSound = [](const std::string& name) { AudioSystem::instance().pSound().PlayGameSound(name); };
    hooks.mUIPGetRewardShowWithData = &UIPGetReward::ShowOnPage;
    ArchiveHooks& archive = ArchiveHooks::Current();
    archive.mIsEverBuy = [](uint32_t packId) { return LogicGiftSystem::instance().IsEverBuy(static_cast<EGiftID>(packId)); };
    archive.mCheckEnergy = [] { LogicEnergy::instance().checkEnergy(); };
    archive.mGetCurrentVipLevel = [] { return static_cast<int32_t>(LogicVIP::instance().getCurrentVipLevel()); };
}
