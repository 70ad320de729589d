/*
 * Carries the player out of the mission map to the main menu, a gear screen or a race. A jump
 * holds Back, starts hiding the visible pages, and leaves it to the input block's callback to
 * release Back and change the state. The race jump also copies the mission's settings into
 * LogicGame before that change. Return closes an open page in preference to leaving the map, and
 * the unlock offer gets its texts before it is shown.
 */
#include "app/menu/LogicMissionChoose.h"

#include "app/menu/MenuJump.h"
#include "app/state/GSCharacterChoose.h"
#include "app/state/GSGunChoose.h"
#include "app/state/GSMainMenu.h"
#include "app/state/GSPet.h"
#include "app/state/GSRace.h"
#include "app/state/GameStateMgr.h"
#include "data/config/MissionCfg.h"
#include "foundation/Singleton.h"
#include "foundation/TextSystem.h"
#include "meta/MetaHooks.h"
#include "race/LogicGame.h"
#include "ui/UIBlockOP.h"
#include "ui/UISystem.h"

namespace {

constexpr const char* PAGE_FOLDER = "QyxUI/Page/";
constexpr const char* UNLOCK_OFFER_PAGE = "UIPUnlockAllMissionBuy";
constexpr const char* MISSION_INFO_PAGE = "UIPMissionInfo";

/// The checkpoint template and map number of each race scene.
struct RaceScene {
    const char* scene;
    const char* checkPoints;
    int32_t mapId;
};
// The scene column is compared with the mission's scene name: a mission in "shouji03" races with
// Map03_CheckPoint and map number 3.
constexpr RaceScene RACE_SCENES[] = {
    {"shouji01", "CheckPoints/Map01_CheckPoint", 1}, {"shouji02", "CheckPoints/Map02_CheckPoint", 2},
    {"shouji03", "CheckPoints/Map03_CheckPoint", 3}, {"shouji04", "CheckPoints/Map04_CheckPoint", 4},
    {"shouji05", "CheckPoints/Map05_CheckPoint", 5},
};

std::string Text(std::string_view key) { return TextSystem::instance().pGameText().GetData(key); }

}  // namespace

LogicMissionChoose& LogicMissionChoose::instance() { return Singleton<LogicMissionChoose>::Instance(); }

bool LogicMissionChoose::isInstanceExist() { return Singleton<LogicMissionChoose>::IsLoadInstance(); }

// The unlock offer is not in this list; Return closes it when it is visible instead of jumping.
void LogicMissionChoose::AnimationHideUI() { MenuJump::HideVisible({"UIPMissionChoose", "UIPMainTop", MISSION_INFO_PAGE}); }

void LogicMissionChoose::AnimationJumpTo(const char* stateName) {
    MenuJump::SetDoNotEscape(true);
    AnimationHideUI();
    MenuJump::ChangeStateAfterBlock(stateName);
}

void LogicMissionChoose::AnimationJumpToMainMenu() { AnimationJumpTo(GSMainMenu::STATE_NAME); }
void LogicMissionChoose::AnimationJumpToGunChoose() { AnimationJumpTo(GSGunChoose::STATE_NAME); }
void LogicMissionChoose::AnimationJumpToCharChoose() { AnimationJumpTo(GSCharacterChoose::STATE_NAME); }
void LogicMissionChoose::AnimationJumpToPetChoose() { AnimationJumpTo(GSPet::STATE_NAME); }

void LogicMissionChoose::AnimationJumpToMissionBattle(const ItemInfoPtr& missionInfo) {
    MenuJump::SetDoNotEscape(true);
    LogicGame::instance().mCurMissionInfo = missionInfo;
    AnimationHideUI();
    // The lambda holds its own copy of missionInfo, because the parameter is a reference and the
    // callback may run after the caller's pointer is gone.
    UISystem::pUIBlockOP().Begin(MenuJump::BLOCK_SECONDS, [missionInfo](const std::any&) {
        // Released before the check below, so a mission without a config does not leave Back held.
        MenuJump::SetDoNotEscape(false);
        const MissionCfg* mission = missionInfo ? missionInfo->pMissionCfg().get() : nullptr;
        if (!mission) return;
        LogicGame& game = LogicGame::instance();
        game.mRaceMode = mission->pRealRaceMode();
        game.mTotalLap = mission->pTotalLap();
        // Another scene keeps the checkpoints and map of the race before.
        for (const RaceScene& race : RACE_SCENES) {
            if (mission->pSceneName() != race.scene) continue;
            game.mCPPrefabPath = race.checkPoints;
            game.mMapId = race.mapId;
        }
        // The race fields are set by now, so the state change can rely on them. The scene name is
        // passed as well, unlike in the menu jumps.
        GameStateMgr::instance().ChangeToGameState(GSRace::STATE_NAME, mission->pSceneName());
    });
}

void LogicMissionChoose::Return() {
    // With both pages visible only the info page closes; the offer takes a second call.
    UIPageCore* open = MenuJump::VisiblePage(MISSION_INFO_PAGE);
    if (!open) open = MenuJump::VisiblePage(UNLOCK_OFFER_PAGE);
    if (!open) return AnimationJumpToMainMenu();
    open->AnimationHide();
    MenuJump::HoldBackForBlock();
}

void LogicMissionChoose::ShowBuyMissionUnlock(const ItemInfoPtr& missionInfo) {
    const MissionCfg* mission = missionInfo ? missionInfo->pMissionCfg().get() : nullptr;
    if (!mission) return;
    const GameTextCollector& texts = TextSystem::instance().pGameText();
    std::string reason;
    // The boss test comes first, so a boss with show id 1 still gets the star-count text rather
    // than UnlockTip2.
    if (mission->pIsBoss()) reason = texts.GetData("Mission.UnlockBossTip", mission->pNeedStarCnt());
    else reason = Text(mission->pMissionShowId() == 1 ? "Mission.UnlockTip2" : "Mission.UnlockTip1");
    // Chapter 2 with show id 5 gives "2-5".
    std::string number = std::to_string(mission->pChapterID()) + "-" + std::to_string(mission->pMissionShowId());
    std::string title = texts.GetData("UnlockAllMission.Buy.Title", number);
    UIPageCore* page = UISystem::instance().CreateAndGetUIPage(PAGE_FOLDER, UNLOCK_OFFER_PAGE);
    if (!page) return;
    MetaHooks::Current().mUIPUnlockAllMissionBuySetData(title, Text("UnlockAllMission.Buy.FreeDesc") + reason,
                                                        Text("UnlockAllMission.Buy.PayDesc"), UNLOCK_ALL_PRICE,
                                                        Text("UnlockAllMission.Buy.BuyBtnTxt"));
    page->AnimationShow();
}
