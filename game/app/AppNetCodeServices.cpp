/*
 * Answers the start-up exchange's questions about the shell and carries out its orders there.
 * Questions read the game, the boot page, the guide or the state stack at the time of the call;
 * orders go on to the ad managers, the activities and the online awards. Objects that may not
 * exist yet are tested first, so a question gets a neutral answer and an order is dropped.
 */
#include "app/AppNetCodeServices.h"

#include "ads/AdsMgr.h"
#include "ads/KivoAds.h"
#include "app/KivoGame.h"
#include "app/MainObj.h"
#include "app/state/GameStateMgr.h"
#include "meta/LogicActivities.h"
#include "meta/LogicOnlineAward.h"
#include "meta/NewbieGuideMgr.h"

NetCodeServices::PlayCounters AppNetCodeServices::GetPlayCounters()
{
    PlayCounters counters;
    const KivoGame* game = KivoGame::instance();
    // Without a game object the counters go out with the defaults of PlayCounters.
    if (!game) return counters;
    counters.mReviveAdCount = game->m_ReviveAdCount;
    counters.mReviveCount = game->m_ReviveCount;
    counters.mDoubleRewardCount = game->m_DoubleRewardCount;
    counters.mGameOverShowAdCnt = game->m_GameOverShowAdCnt;
    counters.mAdmobShowCount = game->m_AdmobShowCount;
    counters.mVidnetAdsShowCount = game->m_VidnetAdsShowCount;
    counters.mFacebookAdShowCount = game->m_FacebookAdShowCount;
    counters.mPlayCount = game->m_PlayCount;
    counters.mWinCount = game->m_WinCount;
    counters.mEnterGameCount = game->m_EnterGameCount;
    counters.mIsRate = game->pIsRate();
    counters.mIsRateLike = game->pIsRateLike();
    return counters;
}

bool AppNetCodeServices::IsBootPageVisible()
{
    const MainObj* main = MainObj::instance();
    UIPageCore* boot = main ? main->pBootPage() : nullptr;
    // No main object, no boot page and a hidden boot page all read as not visible.
    return boot && boot->pVisible();
}

bool AppNetCodeServices::IsNewbieGuiding() { return NewbieGuideMgr::IsNewbieGuiding(); }

std::string AppNetCodeServices::GetTopGameStateName()
{
    const GSBase* state = GameStateMgr::instance().GetTopActiveGameState();
    return state ? state->name() : std::string();
}

void AppNetCodeServices::SetAdIds(const std::string& vidnetGameId, const std::string& admobBanner,
                                  const std::string& admobInterstitial, const std::string& admobRewarded)
{
    // The ids are set through a static call, which needs no AdsMgr object; InitAdsSDK does need
    // one and does nothing without it.
    AdsMgr::SetAdIds(vidnetGameId, admobBanner, admobInterstitial, admobRewarded);
}

void AppNetCodeServices::SetVideoAdDontShowClickCount(int32_t count)
{
    if (KivoAds* ads = KivoAds::instance()) ads->SetVideoAdDontShowClickCount(count);
}

void AppNetCodeServices::ShowSmallWindowsAds()
{
    if (KivoAds* ads = KivoAds::instance()) ads->ShowSmallWindowsAds();
}

void AppNetCodeServices::InitAdsSDK()
{
    if (AdsMgr* ads = AdsMgr::instance()) ads->InitSDK();
}

void AppNetCodeServices::LoadActivityList() { LogicActivities::instance().ShowActivitiesPage(true); }

void AppNetCodeServices::BeginGetOnlineAwardList() { LogicOnlineAward::instance().BeginGetOnlineAwardList(); }
