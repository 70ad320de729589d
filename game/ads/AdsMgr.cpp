/*
 * Serves rewarded and interstitial requests from two ad networks, choosing by weighted draw among
 * those with an ad ready. Init creates the manager and loads ids from the settings, SetAdIds may
 * then replace them, and InitSDK starts the networks with them. A show request parks its callback
 * in the slot for its kind of ad; taking it out of the slot is what lets it be answered once,
 * either at once when no ad starts or on a later frame through CorCallbackAd. Counters, times and
 * ids are static, so they outlive the object until Init resets them.
 */
#include "ads/AdsMgr.h"

#include <utility>

#include "ads/AdsSettings.h"
#include "engine/ads/AdMob.h"
#include "engine/ads/AdMobBannerView.h"
#include "engine/ads/AdMobInterstitialAd.h"
#include "engine/ads/AdMobRewardedAd.h"
#include "engine/ads/VideoAdNetwork.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/RandomHelper.h"
#include "net/NetCodeMgr.h"

float AdsMgr::LAST_REWARDED_AD_BEGIN_TIME = 0.0f;
float AdsMgr::LAST_AD_PLAY_TIME = -99999.0f;
int32_t AdsMgr::CURR_PLAY_REWARDED_AD_NUM = 0;
int32_t AdsMgr::CURR_PLAY_INTERSTITIAL_AD_NUM = 0;
int32_t AdsMgr::LAST_PLAY_AD_TYPE = 0;
float AdsMgr::REWARDED_AD_MIN_TIME = 3.0f;
std::string AdsMgr::VidnetGameId;
std::string AdsMgr::VidnetInterstitialVideoId;
std::string AdsMgr::VidnetRewardedVideoId;
std::string AdsMgr::AdmobRewardedAdUnitId;
std::string AdsMgr::AdmobInterstitialAdUnitId;
std::string AdsMgr::AdmobBannerAdUnitId;

namespace {

engine::Handle<AdsMgr> gInstance;

// Two separate numberings: the AD_TYPE values are what LAST_PLAY_AD_TYPE records, while the two
// below are positions in the weight arrays, so they must match the order in which the Draw calls
// list the networks.
constexpr int32_t AD_TYPE_ADMOB = 1;
constexpr int32_t AD_TYPE_VIDNETADS = 2;
constexpr int32_t VIDNETADS = 0;
constexpr int32_t ADMOB = 1;

// The server's weight while the network holds an ad, else 0.
int32_t Weight(bool ready, ESwitchValueType weight) {
    if (!ready) return 0;
    // Without the net code manager the built-in default weight applies, so ads can be drawn before
    // the server has been heard.
    const NetCodeMgr* codes = NetCodeMgr::instance();
    return codes ? codes->GetSwitchNumber(weight) : NetCodeMgr::DefaultSwitchNumber(weight);
}

int32_t Draw(const std::array<int32_t, 2>& weights) {
    const int32_t sum = weights[0] + weights[1];
    // Neither network has an ad ready, or the ready ones have weight 0; callers take -1 as no ad.
    if (sum <= 0) return -1;
    return AdsMgr::PickByWeight(weights, KivoUtility::RandomHelper::NextInt(0, sum));
}

void Answer(const AdsMgr::OnFinish& onFinish, EAdRes res) {
    if (onFinish) onFinish(res);
}

}  // namespace

void AdsMgr::Init() {
    // A second call must not reach ResetRun, which would wipe the counters and any ids taken from
    // the server.
    if (instance()) return;
    ResetRun();
    engine::GameObject* go = engine::GameObject::Create(OBJECT_NAME);
    engine::GameObject::KeepAcrossLoads(go);
    go->AddComponent<AdsMgr>();
}

AdsMgr* AdsMgr::instance() { return gInstance.Get(); }

void AdsMgr::ResetRun() {
    LAST_REWARDED_AD_BEGIN_TIME = 0.0f;
    LAST_AD_PLAY_TIME = -99999.0f;
    CURR_PLAY_REWARDED_AD_NUM = 0;
    CURR_PLAY_INTERSTITIAL_AD_NUM = 0;
    LAST_PLAY_AD_TYPE = 0;
    REWARDED_AD_MIN_TIME = 3.0f;
    const AdsSettings& settings = AdsSettings::instance();
    VidnetGameId = settings.mVidnetGameId;
    VidnetInterstitialVideoId = settings.mVidnetInterstitialPlacement;
    VidnetRewardedVideoId = settings.mVidnetRewardedPlacement;
    AdmobRewardedAdUnitId = settings.mAdmobRewardedUnit;
    AdmobInterstitialAdUnitId = settings.mAdmobInterstitialUnit;
    AdmobBannerAdUnitId = settings.mAdmobBannerUnit;
}

float AdsMgr::RealTime() { return engine::Time::RealtimeSinceStartup(); }

void AdsMgr::SetAdIds(const std::string& vidnetGameId, const std::string& admobBanner,
                      const std::string& admobInterstitial, const std::string& admobRewarded) {
    // The networks have already been given the old ids, so a late change is refused as a whole.
    // Ids set before Init are lost too, because ResetRun overwrites them from the settings.
    if (const AdsMgr* ads = instance(); ads && ads->inited) {
        engine::Log::Info("AdsMgr: the ad networks are already started, the server's ad ids are not used");
        return;
    }
    VidnetGameId = vidnetGameId;
    AdmobBannerAdUnitId = admobBanner;
    AdmobInterstitialAdUnitId = admobInterstitial;
    AdmobRewardedAdUnitId = admobRewarded;
}

// Walks the running total until it passes r. Weights 30 and 70 give index 0 for r from 0 to 29 and
// index 1 for 30 to 99; r of 100 or more gives -1. For r of 0 or more, a network with weight 0 is
// not picked.
int32_t AdsMgr::PickByWeight(const std::array<int32_t, 2>& weights, int32_t r) {
    int32_t total = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        total += weights[i];
        if (total > r) return static_cast<int32_t>(i);
    }
    return -1;
}

void AdsMgr::Awake() { gInstance = engine::Handle<AdsMgr>(this); }

void AdsMgr::OnDestroy() {
    // The cast to void gives the address of the complete object, which is the same whichever base
    // class pointer the network was handed.
    engine::VideoAdNetwork::Current().Forget(dynamic_cast<const void*>(this));
    // The ads' listeners capture this manager, so the ads are destroyed before it goes away.
    if (m_RewardedAd) m_RewardedAd->Destroy();
    if (m_InterstitialAd) m_InterstitialAd->Destroy();
    if (m_BannerAd) m_BannerAd->Destroy();
    m_RewardedAd.reset();
    m_InterstitialAd.reset();
    m_BannerAd.reset();
    // Clears the handle only if it still refers to this object, so a newer manager stays
    // registered.
    if (gInstance.Get() == this) gInstance.Reset();
}

void AdsMgr::InitSDK() {
    if (inited) return;
    // Set before the networks start, because the AdMob ready checks and SetAdIds depend on it; it
    // also makes a repeated call do nothing.
    inited = true;
    engine::VideoAdNetwork::Current().Initialize(VidnetGameId, false, this);
    engine::AdMob::Current().Initialize([] {});
    CreateAndLoadRewardedAd_Admob();
    CreateAndLoadInterstitialAd_Admob(true);
}

// Requests.

void AdsMgr::TakeSlot(OnFinish& slot, OnFinish onFinish) {
    // The earlier caller would otherwise wait for ever.
    if (slot) StartRoutine(CorCallbackAd(std::move(slot), EAdRes::Failed, true));
    // The earlier callback has moved into its own routine and hears Failed on a later frame, when
    // the new one already holds the slot.
    slot = std::move(onFinish);
}

// Answers NoAd when nothing can be drawn and Failed when the drawn network does not start. The
// slot is taken before the draw, so an earlier waiting caller is answered Failed even if this
// request then finds no ad.
void AdsMgr::ShowRewardedVideo(OnFinish onFinish) {
    if (!inited) {
        Answer(onFinish, EAdRes::NoAd);
        return;
    }
    TakeSlot(m_OnRewardVideoFinish, std::move(onFinish));
    ++mRewardedRequest;
    const int32_t network = Draw({Weight(isVidnetAdsRewardedAdReady(), ESwitchValueType::REWARDED_AD_VIDNETADS_SCALE),
                                  Weight(isAdmobRewardedAdReady(), ESwitchValueType::REWARDED_AD_ADMOB_SCALE)});
    if (network < 0) {
        // The exchange empties the slot before the callback runs, so the callback may itself
        // request another ad without its new entry being cleared.
        Answer(std::exchange(m_OnRewardVideoFinish, nullptr), EAdRes::NoAd);
        return;
    }
    const bool started = network == VIDNETADS ? ShowRewardedVideo_VidnetAds() : ShowRewardedVideo_Admob();
    if (!started) Answer(std::exchange(m_OnRewardVideoFinish, nullptr), EAdRes::Failed);
}

// Returns true only when a show has started. Unlike the rewarded request, it draws first and takes
// the slot afterwards, so a request that finds no ad leaves an earlier waiting callback alone. A
// failed start is answered with NoAd here.
bool AdsMgr::ShowInterstitialAd(OnFinish onFinish) {
    if (!inited) {
        Answer(onFinish, EAdRes::NoAd);
        return false;
    }
    const int32_t network =
        Draw({Weight(isVidnetAdsInterstitialAdReady(), ESwitchValueType::INTERSTITIAL_AD_VIDNETADS_SCALE),
              Weight(isAdmobInterstitialAdReady(), ESwitchValueType::INTERSTITIAL_AD_ADMOB_SCALE)});
    if (network < 0) {
        Answer(onFinish, EAdRes::NoAd);
        return false;
    }
    TakeSlot(m_OnIntersititialFinish, std::move(onFinish));
    const bool started = network == VIDNETADS ? ShowInterstitialAd_VidnetAds() : ShowInterstitialAd_Admob();
    if (!started) {
        Answer(std::exchange(m_OnIntersititialFinish, nullptr), EAdRes::NoAd);
        return false;
    }
    return true;
}

void AdsMgr::BeginRewardedStart(int32_t adType) {
    // Recorded before the ad is shown, since CorCallbackAd measures the minimum watching time from
    // this moment.
    LAST_REWARDED_AD_BEGIN_TIME = RealTime();
    LAST_PLAY_AD_TYPE = adType;
    ++CURR_PLAY_REWARDED_AD_NUM;
}

bool AdsMgr::ShowRewardedVideo_VidnetAds() {
    if (!m_IsVidnetAdsRewardedLoaded) return false;
    BeginRewardedStart(AD_TYPE_VIDNETADS);
    engine::VideoAdNetwork::Current().Show(VidnetRewardedVideoId, this);
    m_IsPlaying = true;
    return true;
}

bool AdsMgr::ShowRewardedVideo_Admob() {
    if (!isAdmobRewardedAdReady()) return false;
    BeginRewardedStart(AD_TYPE_ADMOB);
    m_RewardedAd->Show();
    m_IsPlaying = true;
    return true;
}

bool AdsMgr::ShowInterstitialAd_VidnetAds() {
    if (!m_IsVidnetAdsInterstitialLoaded) return false;
    ++CURR_PLAY_INTERSTITIAL_AD_NUM;
    engine::VideoAdNetwork::Current().Show(VidnetInterstitialVideoId, this);
    m_IsPlaying = true;
    return true;
}

bool AdsMgr::ShowInterstitialAd_Admob() {
    if (!isAdmobInterstitialAdReady()) return false;
    ++CURR_PLAY_INTERSTITIAL_AD_NUM;
    m_InterstitialAd->Show();
    m_IsPlaying = true;
    return true;
}

// Asks the ad object itself each time, whereas the other network's state is kept in loaded flags.
bool AdsMgr::isAdmobRewardedAdReady() const { return inited && m_RewardedAd && m_RewardedAd->IsLoaded(); }

bool AdsMgr::isAdmobInterstitialAdReady() const { return inited && m_InterstitialAd && m_InterstitialAd->IsLoaded(); }

// Deferred answers.

void AdsMgr::DeliverLater(OnFinish& slot, EAdRes res) {
    // Emptying the slot here means a second event for the same request finds no callback to
    // answer.
    StartRoutine(CorCallbackAd(std::exchange(slot, nullptr), res, true));
}

// The callback is taken by value because the routine outlives the call that started it, and the
// slot may hold another request by then.
engine::Routine AdsMgr::CorCallbackAd(OnFinish target, EAdRes res, bool checkMinTime) {
    if (!target) co_return;
    co_await engine::WaitNextFrame{};
    // Time is read after the frame wait. With the 3 second minimum, a success 2 seconds after the
    // start becomes Skip, while one at exactly 3 seconds stays Success. Other results pass
    // unchanged.
    if (checkMinTime && res == EAdRes::Success && RealTime() - LAST_REWARDED_AD_BEGIN_TIME < REWARDED_AD_MIN_TIME)
        res = EAdRes::Skip;
    target(res);
}

// AdMob units.

void AdsMgr::CreateAndLoadRewardedAd_Admob() {
    if (m_RewardedAd) m_RewardedAd->Destroy();
    m_RewardedAd = engine::AdMob::Current().CreateRewardedAd(AdmobRewardedAdUnitId);
    engine::AdMobRewardedAd& ad = *m_RewardedAd;
    // Listeners are attached before the load is requested, so that no load result can arrive
    // unheard.
    ad.OnAdLoaded.AddListener([this] { HandleRewardedAdLoaded(); });
    ad.OnAdFailedToLoad.AddListener([this](const engine::AdMobError& e) { HandleRewardedAdFailedToLoad(e); });
    ad.OnAdOpening.AddListener([this] { HandleRewardedAdOpening(); });
    ad.OnAdFailedToShow.AddListener([this](const engine::AdMobError& e) { HandleRewardedAdFailedToShow(e); });
    ad.OnUserEarnedReward.AddListener([this](const engine::AdMobReward& r) { HandleUserEarnedReward(r); });
    ad.OnAdClosed.AddListener([this] { HandleRewardedAdClosed(); });
    LoadRewardedAd_Admob();
}

void AdsMgr::CreateAndLoadInterstitialAd_Admob(bool destroyPrev) {
    if (destroyPrev && m_InterstitialAd) {
        m_InterstitialAd->Destroy();
        m_InterstitialAd.reset();
    }
    // With no unit id there is nothing to create. If the previous ad was dropped above, the
    // pointer stays null and the ready check reports false.
    if (AdmobInterstitialAdUnitId.empty()) return;
    m_InterstitialAd = engine::AdMob::Current().CreateInterstitialAd(AdmobInterstitialAdUnitId);
    engine::AdMobInterstitialAd& ad = *m_InterstitialAd;
    ad.OnAdLoaded.AddListener([this] { HandleAdLoaded(); });
    ad.OnAdFailedToLoad.AddListener([this](const engine::AdMobError& e) { HandleFailedToReceiveAd(e); });
    ad.OnAdOpening.AddListener([this] { HandleAdOpened(); });
    ad.OnAdClosed.AddListener([this] { HandleAdClosed(); });
    ad.OnAdFailedToShow.AddListener([this](const engine::AdMobError& e) { HandleOnInterstitialAdFailedToShow(e); });
    LoadInterstitialAd_Admob();
}

void AdsMgr::LoadRewardedAd_Admob() {
    if (m_RewardedAd) m_RewardedAd->LoadAd(engine::AdMobRequest{});
}

void AdsMgr::LoadInterstitialAd_Admob() {
    if (m_InterstitialAd) m_InterstitialAd->LoadAd(engine::AdMobRequest{});
}

// Replaces any earlier banner. InitSDK does not call this, and showing or hiding has no effect
// while there is no banner.
void AdsMgr::CreateAndLoadBannerAd_Admob() {
    if (m_BannerAd) m_BannerAd->Destroy();
    m_BannerAd = engine::AdMob::Current().CreateBannerView(AdmobBannerAdUnitId, engine::AdMobAdSize::Banner,
                                                          engine::AdMobAdPosition::Bottom);
    if (m_BannerAd) m_BannerAd->LoadAd(engine::AdMobRequest{});
}

void AdsMgr::ShowBannerAd() {
    if (m_BannerAd) m_BannerAd->Show();
}

void AdsMgr::HideBannerAd() {
    if (m_BannerAd) m_BannerAd->Hide();
}
