#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/ads/VideoAdInitializationListener.h"
#include "engine/ads/VideoAdLoadListener.h"
#include "engine/ads/VideoAdShowListener.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "ui/EAdRes.h"

namespace engine {
class AdMobBannerView;
class AdMobInterstitialAd;
class AdMobRewardedAd;
struct AdMobError;
struct AdMobReward;
}  // namespace engine

/// The game's bridge to its two ad networks, AdMob and the engine's video ad network ("VidnetAds"): starts
/// both once, keeps a rewarded video and an interstitial loaded on each where it can, picks the network of
/// every request by the server's weights and answers each request exactly once with an EAdRes. Answers
/// given at once come inside the request; answers from network events come one frame after the event, and
/// a Success less than REWARDED_AD_MIN_TIME real seconds after the last rewarded start becomes Skip. A
/// component on the persistent object "[AdsMgr]"; main thread only.
class AdsMgr : public engine::Component,
               public engine::VideoAdInitializationListener,
               public engine::VideoAdLoadListener,
               public engine::VideoAdShowListener {
public:
    using OnFinish = std::function<void(EAdRes)>;

    static constexpr const char* OBJECT_NAME = "[AdsMgr]";

    /// Real time since start-up at the start of the last rewarded video, either network.
    static float LAST_REWARDED_AD_BEGIN_TIME;
    /// Real time at which an AdMob rewarded video or interstitial last closed; nothing reads it.
    static float LAST_AD_PLAY_TIME;
    /// Rewarded videos started in this run; nothing reads it.
    static int32_t CURR_PLAY_REWARDED_AD_NUM;
    /// Interstitials started (not completed) in this run; the mission map's interstitial stops at switch 4.
    static int32_t CURR_PLAY_INTERSTITIAL_AD_NUM;
    /// Network of the last rewarded start: 1 AdMob, 2 the video network; nothing reads it.
    static int32_t LAST_PLAY_AD_TYPE;
    /// The shortest real time between a rewarded start and an accepted Success.
    static float REWARDED_AD_MIN_TIME;
    /// The ids at both networks: the settings' until the switch reply names others before InitSDK.
    static std::string VidnetGameId;
    static std::string VidnetInterstitialVideoId;
    static std::string VidnetRewardedVideoId;
    static std::string AdmobRewardedAdUnitId;
    static std::string AdmobInterstitialAdUnitId;
    static std::string AdmobBannerAdUnitId;

    /// Creates the persistent object with the manager, the statics at their start values and the ids from
    /// the settings; nothing when one exists.
    static void Init();
    /// The live manager, or null before Init (or after its object is gone).
    static AdsMgr* instance();
    static bool isInstanceExist() { return instance() != nullptr; }
    /// The switch reply's ids (the video network's game id and three AdMob units); once the networks are
    /// started they would change nothing, so they are dropped with a log line.
    static void SetAdIds(const std::string& vidnetGameId, const std::string& admobBanner,
                         const std::string& admobInterstitial, const std::string& admobRewarded);
    /// The network of a request by weight, elements in order (0 the video network, 1 AdMob): the first whose
    /// running total exceeds the draw r, 0 <= r < the sum; -1 when the sum is 0 or less.
    static int32_t PickByWeight(const std::array<int32_t, 2>& weights, int32_t r);

    /// Starts both networks and their first loads; only the first call acts.
    void InitSDK();
    /// Plays a rewarded video on a network chosen by weight; onFinish hears exactly one answer.
    void ShowRewardedVideo(OnFinish onFinish);
    /// Plays an interstitial: true when one started; false when none could, onFinish then answered NoAd.
    bool ShowInterstitialAd(OnFinish onFinish);

    /// Start one ad on one network; false when that network has none ready.
    bool ShowRewardedVideo_VidnetAds();
    bool ShowRewardedVideo_Admob();
    bool ShowInterstitialAd_VidnetAds();
    bool ShowInterstitialAd_Admob();

    /// Make AdMob's rewarded unit, hear its events and load it.
    void CreateAndLoadRewardedAd_Admob();
    /// Make AdMob's interstitial unit (dropping the old one first when asked) and load it; no unit for an
    /// empty unit id.
    void CreateAndLoadInterstitialAd_Admob(bool destroyPrev);
    /// Load an ad into the existing unit; nothing without one.
    void LoadRewardedAd_Admob();
    void LoadInterstitialAd_Admob();
    /// A bottom banner of the standard size in place of any old one, loaded; nothing calls it.
    void CreateAndLoadBannerAd_Admob();
    /// Show or hide the banner when there is one; nothing calls them.
    void ShowBannerAd();
    void HideBannerAd();

    /// Started, and AdMob's unit holds a loaded ad.
    bool isAdmobRewardedAdReady() const;
    bool isAdmobInterstitialAdReady() const;
    /// The video network holds a loaded placement.
    bool isVidnetAdsRewardedAdReady() const { return m_IsVidnetAdsRewardedLoaded; }
    bool isVidnetAdsInterstitialAdReady() const { return m_IsVidnetAdsInterstitialLoaded; }
    /// Either network ready; nothing calls them.
    bool isRewardedAdReady() const { return isVidnetAdsRewardedAdReady() || isAdmobRewardedAdReady(); }
    bool isInterstitialAdReady() const { return isVidnetAdsInterstitialAdReady() || isAdmobInterstitialAdReady(); }
    /// An ad this manager started is on screen; nothing calls it.
    bool IsPlaying() const { return m_IsPlaying; }

    // The video network's listener calls.
    void OnInitializationComplete() override;
    void OnInitializationFailed(engine::VideoAdInitializationError error, const std::string& message) override;
    void OnAdLoaded(const std::string& placementId) override;
    void OnAdFailedToLoad(const std::string& placementId, engine::VideoAdLoadError error,
                          const std::string& message) override;
    void OnShowFailure(const std::string& placementId, engine::VideoAdShowError error,
                       const std::string& message) override;
    void OnShowStart(const std::string& placementId) override;
    void OnShowClick(const std::string& placementId) override;
    void OnShowComplete(const std::string& placementId, engine::VideoAdCompletionState state) override;

    /// Set by the first InitSDK; every request before it is answered NoAd at once.
    bool inited = false;
    /// The pending requests' answer targets; empty when none is pending.
    OnFinish m_OnRewardVideoFinish;
    OnFinish m_OnIntersititialFinish;
    /// An ad this manager started is on screen.
    bool m_IsPlaying = false;
    std::shared_ptr<engine::AdMobRewardedAd> m_RewardedAd;
    /// Absent when the interstitial unit id is empty.
    std::shared_ptr<engine::AdMobInterstitialAd> m_InterstitialAd;
    /// Absent unless the banner is created.
    std::shared_ptr<engine::AdMobBannerView> m_BannerAd;
    bool m_IsVidnetAdsInterstitialLoaded = false;
    bool m_IsVidnetAdsRewardedLoaded = false;

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameCallbacks() const override { return false; }

private:
    /// The statics at their start values, the ids from the settings.
    static void ResetRun();
    static float RealTime();

    /// Store a request's target in its slot; an earlier caller still waiting there is answered Failed.
    void TakeSlot(OnFinish& slot, OnFinish onFinish);
    /// Deliver the slot's answer through the deferred routine, clearing the slot at once.
    void DeliverLater(OnFinish& slot, EAdRes res);
    /// The deferred answer: one frame later, Success under the minimum time since the rewarded start as Skip.
    engine::Routine CorCallbackAd(OnFinish target, EAdRes res, bool checkMinTime);
    /// A failed video-network load is tried again after 10 real seconds.
    engine::Routine CorRetryLoadVidnet(std::string placementId);
    /// An AdMob rewarded close without the reward: Skip a frame later unless the reward came meanwhile.
    engine::Routine CorAnswerUnrewardedClose(uint64_t request);
    void BeginRewardedStart(int32_t adType);
    void LoadVidnet(const std::string& placementId);
    /// The loaded flag of a placement, or null for an id that is neither of the two.
    bool* VidnetLoadedFlag(const std::string& placementId);

    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const engine::AdMobError& error);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const engine::AdMobError& error);
    void HandleUserEarnedReward(const engine::AdMobReward& reward);
    void HandleRewardedAdClosed();
    void HandleAdLoaded();
    void HandleFailedToReceiveAd(const engine::AdMobError& error);
    void HandleAdOpened();
    void HandleAdClosed();
    void HandleOnInterstitialAdFailedToShow(const engine::AdMobError& error);

    /// Counts rewarded requests, so a late check knows whether the slot still holds the same one.
    uint64_t mRewardedRequest = 0;
};
