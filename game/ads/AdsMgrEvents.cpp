// AdsMgr: what the networks' events do.
#include <utility>

#include "ads/AdsMgr.h"
#include "engine/ads/AdMobRewardedAd.h"
#include "engine/ads/AdMobTypes.h"
#include "engine/ads/VideoAdNetwork.h"
#include "engine/core/Log.h"
#include "foundation/ConvertHelper.h"

namespace {

// CorRetryLoadVidnet waits this long, in real seconds, between a failed load and the next attempt.
constexpr float VIDNET_RETRY_DELAY = 10.0f;

void Debug(const std::string& text) { engine::Log::Debug(text); }

// For the log only; OnShowComplete maps the state to the answer by itself. Values without a name
// of their own fall out of the switch to UNKNOWN.
const char* StateName(engine::VideoAdCompletionState state) {
    switch (state) {
        case engine::VideoAdCompletionState::Completed: return "COMPLETED";
        case engine::VideoAdCompletionState::Skipped: return "SKIPPED";
        case engine::VideoAdCompletionState::Unknown: break;
    }
    return "UNKNOWN";
}

}  // namespace

// The video network.

bool* AdsMgr::VidnetLoadedFlag(const std::string& placementId) {
    // The rewarded id is compared first, so if both placements had the same id, the rewarded flag
    // would be the one found.
    if (placementId == VidnetRewardedVideoId) return &m_IsVidnetAdsRewardedLoaded;
    if (placementId == VidnetInterstitialVideoId) return &m_IsVidnetAdsInterstitialLoaded;
    return nullptr;
}

// The manager passes itself as the listener, so the result comes back through OnAdLoaded or
// OnAdFailedToLoad.
void AdsMgr::LoadVidnet(const std::string& placementId) { engine::VideoAdNetwork::Current().Load(placementId, this); }

void AdsMgr::OnInitializationComplete() {
    Debug("VidnetAds initialization complete");
    // Both flags go down before the loads are requested; clearing them afterwards could wipe out a
    // load that was answered inside the call.
    m_IsVidnetAdsInterstitialLoaded = false;
    m_IsVidnetAdsRewardedLoaded = false;
    LoadVidnet(VidnetInterstitialVideoId);
    LoadVidnet(VidnetRewardedVideoId);
}

void AdsMgr::OnInitializationFailed(engine::VideoAdInitializationError error, const std::string& message) {
    Debug("VidnetAds initialization failed: " + std::to_string(static_cast<int32_t>(error)) + " - " + message);
}

void AdsMgr::OnAdLoaded(const std::string& placementId) {
    Debug("VidnetAds ad loaded: " + placementId);
    if (bool* loaded = VidnetLoadedFlag(placementId)) *loaded = true;
}

void AdsMgr::OnAdFailedToLoad(const std::string& placementId, engine::VideoAdLoadError error,
                              const std::string& message) {
    Debug("VidnetAds ad failed to load: " + placementId + " - " + std::to_string(static_cast<int32_t>(error)) + " - " +
          message);
    // A retry that fails ends up here again, so the attempts go on, one per delay, until a load
    // succeeds. An id that is neither placement starts no retry.
    if (VidnetLoadedFlag(placementId)) StartRoutine(CorRetryLoadVidnet(placementId));
}

// The id is taken by value because the routine outlives the event call whose reference it was
// started with.
engine::Routine AdsMgr::CorRetryLoadVidnet(std::string placementId) {
    co_await engine::WaitForRealSeconds{VIDNET_RETRY_DELAY};
    if (bool* loaded = VidnetLoadedFlag(placementId)) *loaded = false;
    LoadVidnet(placementId);
}

void AdsMgr::OnShowFailure(const std::string& placementId, engine::VideoAdShowError error, const std::string& message) {
    Debug("VidnetAds show failed: " + placementId + " - " + std::to_string(static_cast<int32_t>(error)) + " - " +
          message);
    // Not loaded again in this run.
    if (bool* loaded = VidnetLoadedFlag(placementId)) *loaded = false;
    // The placement decides which slot is answered, and an empty slot means nobody is waiting, so
    // the event then answers no one.
    if (placementId == VidnetRewardedVideoId && m_OnRewardVideoFinish) DeliverLater(m_OnRewardVideoFinish, EAdRes::Failed);
    if (placementId == VidnetInterstitialVideoId && m_OnIntersititialFinish)
        DeliverLater(m_OnIntersititialFinish, EAdRes::Failed);
}

void AdsMgr::OnShowStart(const std::string& placementId) { Debug("VidnetAds show start: " + placementId); }

void AdsMgr::OnShowClick(const std::string& placementId) { Debug("VidnetAds show click: " + placementId); }

void AdsMgr::OnShowComplete(const std::string& placementId, engine::VideoAdCompletionState state) {
    Debug("VidnetAds show complete: " + placementId + " " + StateName(state));
    // Any state other than Completed and Skipped, Unknown included, is answered Failed. A Success
    // can still turn into Skip in the deferred answer when it comes too soon after the rewarded
    // start.
    EAdRes res = EAdRes::Failed;
    if (state == engine::VideoAdCompletionState::Completed) res = EAdRes::Success;
    else if (state == engine::VideoAdCompletionState::Skipped) res = EAdRes::Skip;
    if (placementId == VidnetRewardedVideoId && m_OnRewardVideoFinish) DeliverLater(m_OnRewardVideoFinish, res);
    if (placementId == VidnetInterstitialVideoId && m_OnIntersititialFinish) DeliverLater(m_OnIntersititialFinish, res);
    m_IsPlaying = false;
    // The shown ad is used up: its flag goes down first, then the next load is requested, so the
    // placement counts as ready again only after OnAdLoaded.
    if (bool* loaded = VidnetLoadedFlag(placementId)) {
        *loaded = false;
        LoadVidnet(placementId);
    }
}

// AdMob's rewarded unit.

void AdsMgr::HandleRewardedAdLoaded() { Debug("HandleRewardedAdLoaded event received"); }

void AdsMgr::HandleRewardedAdFailedToLoad(const engine::AdMobError& error) {
    Debug("HandleRewardedAdFailedToLoad event received with message: " + error.message);
}

void AdsMgr::HandleRewardedAdOpening() { Debug("HandleRewardedAdOpening event received"); }

void AdsMgr::HandleRewardedAdFailedToShow(const engine::AdMobError& error) {
    Debug("HandleRewardedAdFailedToShow event received with message: " + error.message);
    // Delivering empties the slot at once, so a close event after this one finds nothing pending
    // and adds no Skip.
    DeliverLater(m_OnRewardVideoFinish, EAdRes::Failed);
}

void AdsMgr::HandleUserEarnedReward(const engine::AdMobReward& reward) {
    Debug("HandleRewardedAdRewarded event received for " + KivoUtility::ConvertHelper::DoubleToString(reward.amount) +
          " " + reward.type);
    // This empties the slot. A close that follows returns early, and the check left by a close
    // that came first finds nothing to answer.
    DeliverLater(m_OnRewardVideoFinish, EAdRes::Success);
    m_IsPlaying = false;
}

void AdsMgr::HandleRewardedAdClosed() {
    Debug("HandleRewardedAdClosed event received");
    LAST_AD_PLAY_TIME = RealTime();
    // Loading stands before the early return because the next ad is needed whether or not an
    // answer is still due.
    LoadRewardedAd_Admob();
    if (!m_OnRewardVideoFinish) return;
    // Closed before the reward (or with it still to come in this frame): one answer either way.
    m_IsPlaying = false;
    // The request number goes along because the slot can change hands during the wait. If request
    // 7 is closed, then rewarded, and request 8 fills the slot in the same frame, the check sees 7
    // against 8 and leaves the new request alone.
    StartRoutine(CorAnswerUnrewardedClose(mRewardedRequest));
}

engine::Routine AdsMgr::CorAnswerUnrewardedClose(uint64_t request) {
    co_await engine::WaitNextFrame{};
    if (request != mRewardedRequest || !m_OnRewardVideoFinish) co_return;
    DeliverLater(m_OnRewardVideoFinish, EAdRes::Skip);
}

// AdMob's interstitial unit.

void AdsMgr::HandleAdLoaded() { Debug("HandleAdLoaded event received"); }

void AdsMgr::HandleFailedToReceiveAd(const engine::AdMobError& error) {
    Debug("HandleFailedToReceiveAd event received with message: " + error.message);
}

void AdsMgr::HandleAdOpened() { Debug("HandleAdOpened event received"); }

void AdsMgr::HandleAdClosed() {
    Debug("HandleAdClosed event received");
    LAST_AD_PLAY_TIME = RealTime();
    LoadInterstitialAd_Admob();
    // The close event carries no completion state, so closing this interstitial counts as Success,
    // while one on the video network can also end as Skip.
    DeliverLater(m_OnIntersititialFinish, EAdRes::Success);
    m_IsPlaying = false;
}

void AdsMgr::HandleOnInterstitialAdFailedToShow(const engine::AdMobError& error) {
    Debug("HandleOnInterstitialAdFailedToShow: " + error.message);
    DeliverLater(m_OnIntersititialFinish, EAdRes::Failed);
    m_IsPlaying = false;
}
