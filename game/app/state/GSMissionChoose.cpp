/*
 * Shows the mission map, points the camera at it and, after a race, may follow up with an
 * interstitial. ShowInterstitialAfterRace gathers the mission id, the count shown so far and the
 * three switch numbers, and InterstitialDue makes the decision from those values and a random
 * draw. Leaving deactivates the map's object instead of deleting the page.
 */
#include "app/state/GSMissionChoose.h"

#include "ads/AdsMgr.h"
#include "app/menu/LogicMainMenu.h"
#include "app/state/GSRace.h"
#include "app/state/MenuSceneSteps.h"
#include "app/state/MenuStatePages.h"
#include "data/ItemInfo.h"
#include "engine/math/Random.h"
#include "net/NetCodeMgr.h"
#include "race/LogicGame.h"
#include "race/RaceResultPages.h"
#include "ui/UIPageCore.h"
#include "ui/UISystem.h"

namespace {

int32_t SwitchNumber(ESwitchValueType type) {
    NetCodeMgr* net = NetCodeMgr::instance();
    // Without a NetCodeMgr the built-in default stands in, so the ad rules work with no server.
    return net ? net->GetSwitchNumber(type) : NetCodeMgr::DefaultSwitchNumber(type);
}

}  // namespace

void GSMissionChoose::OnActivate(const std::string& statePrev) {
    MenuStatePages::ShowTopBar();
    MenuStatePages::ShowPage(MenuStatePages::MISSION_MAP);
    MenuSceneSteps::RebuildAfterRace(statePrev);
    LogicMainMenu::instance().SetUIMainCameraPos(LogicMainMenu::MISSION_LIST_VIEW);
    // A function opened by the race waits on its notice; the map does not create the page.
    const auto& pending = RaceResultPages::Current().newFunctionPending;
    // The hook may be unset, so it is tested before it is called.
    if (pending && pending()) {
        if (UIPageCore* page = UISystem::instance().GetUIPage(std::string(NEW_FUNCTION_PAGE))) page->AnimationShow();
    }
    ShowInterstitialAfterRace(statePrev);
}

void GSMissionChoose::OnDeactivate(const std::string& stateNext) {
    MenuSceneSteps::LeaveMapScreen(stateNext);
    // The map keeps its cells for the next entry; only its object goes inactive.
    if (UIPageCore* map = UISystem::instance().GetUIPage(std::string(MenuStatePages::MISSION_MAP)))
        map->gameObject()->SetActive(false);
}

bool GSMissionChoose::InterstitialDue(uint32_t missionId, int32_t shownThisRun, int32_t maxCount, int32_t oddsPercent,
                                      int32_t minMissionId) {
    // Widening the id keeps the comparison signed. Compared as unsigned, a minimum of -1 would
    // turn into 4294967295 and shut out nearly every mission.
    if (static_cast<int64_t>(missionId) < minMissionId) return false;
    if (shownThisRun >= maxCount) return false;
    // Odds of 30 pass on draws 0 to 29; odds of 0 never pass and odds of 100 always do.
    return engine::Random::Range(0, 100) < oddsPercent;
}

void GSMissionChoose::ShowInterstitialAfterRace(const std::string& statePrev) {
    const ItemInfoPtr& mission = LogicGame::instance().pCurMissionInfo();
    // Entries from other menus, or without a current mission, end here before any switch is read
    // or number drawn.
    if (!mission || statePrev != GSRace::STATE_NAME) return;
    if (!InterstitialDue(mission->pItemId(), AdsMgr::CURR_PLAY_INTERSTITIAL_AD_NUM,
                         SwitchNumber(ESwitchValueType::INTERSTITIAL_AD_COUNT),
                         SwitchNumber(ESwitchValueType::INTERSTITIAL_AD_ODDS),
                         SwitchNumber(ESwitchValueType::INTERSTITIAL_AD_MIN_MISSION_ID)))
        return;
    if (AdsMgr* ads = AdsMgr::instance()) ads->ShowInterstitialAd([](EAdRes) {});
}
