#pragma once

#include <cstdint>
#include <memory>
#include <string>

/// What the start-up exchange needs of the layers above the network client: the shell's play counters,
/// rating answer, boot page and game state (KivoGame, MainObj, GameStateMgr), the newbie guide
/// (NewbieGuideMgr), the ad glue and own ad client (AdsMgr, KivoAds), the online awards (LogicOnlineAward)
/// and the activities (LogicActivities). Those layers install their own; this base stands for a game
/// without them: zero counters, no boot page, no game state, no guide, and calls that do nothing.
class NetCodeServices {
public:
    /// KivoGame's saved counters and rating answer, as the player-status upload sends them.
    struct PlayCounters {
        int32_t mReviveAdCount = 0;
        int32_t mReviveCount = 0;
        int32_t mDoubleRewardCount = 0;
        int32_t mGameOverShowAdCnt = 0;
        int32_t mAdmobShowCount = 0;
        int32_t mVidnetAdsShowCount = 0;
        int32_t mFacebookAdShowCount = 0;
        int32_t mPlayCount = 0;
        int32_t mWinCount = 0;
        int32_t mEnterGameCount = 0;
        /// KivoGame::pIsRate: the rating prompt was answered.
        bool mIsRate = false;
        /// KivoGame::pIsRateLike: the answer was positive.
        bool mIsRateLike = false;
    };

    virtual ~NetCodeServices() = default;

    /// The installed services (this base until another is installed).
    static NetCodeServices& Current();
    /// Install services; none puts the base back.
    static void Install(std::unique_ptr<NetCodeServices> services);

    /// KivoGame's counters and rating answer.
    virtual PlayCounters GetPlayCounters() { return {}; }
    /// Whether the boot page (MainObj::mUIPBootPage) is visible.
    virtual bool IsBootPageVisible() { return false; }
    /// The name of GameStateMgr::GetTopActiveGameState; empty when there is none.
    virtual std::string GetTopGameStateName() { return {}; }
    /// NewbieGuideMgr::IsNewbieGuiding.
    virtual bool IsNewbieGuiding() { return false; }
    /// The switch reply's ad ids to AdsMgr (VidnetGameId and the three AdMob unit ids).
    virtual void SetAdIds(const std::string& /*vidnetGameId*/, const std::string& /*admobBanner*/,
                          const std::string& /*admobInterstitial*/, const std::string& /*admobRewarded*/)
    {
    }
    /// KivoAds::m_VideoAdDontShowClickCount.
    virtual void SetVideoAdDontShowClickCount(int32_t /*count*/) {}
    /// KivoAds::ShowSmallWindowsAds.
    virtual void ShowSmallWindowsAds() {}
    /// AdsMgr::InitSDK.
    virtual void InitAdsSDK() {}
    /// LogicOnlineAward::BeginGetOnlineAwardList.
    virtual void BeginGetOnlineAwardList() {}
    /// LogicActivities::ShowActivitiesPage with the load-only flag: the list is loaded, no page opens.
    virtual void LoadActivityList() {}
};
