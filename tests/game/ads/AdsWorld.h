#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "ads/AdsMgr.h"
#include "engine/ads/AdStandIn.h"
#include "engine/ads/AdStandInBehaviour.h"
#include "engine/core/Runtime.h"
#include "foundation/ConvertHelper.h"
#include "net/NetCodeMgr.h"
#include "net/NetSettings.h"

/// Answers by name in test messages.
inline void PrintTo(EAdRes res, std::ostream* os) { *os << KivoUtility::ConvertHelper::EnumToString(res); }

/// One run of the ad glue over the desktop stand-ins: a runtime of its own, the manager made by Init, the
/// server's number switches when a test gives them (on a start-up exchange that never goes online), and
/// every answer in order.
class AdsWorld {
public:
    static constexpr const char* REWARDED = "rewardedVideo";
    static constexpr const char* INTERSTITIAL = "interstitialVideo";
    static constexpr const char* ADMOB_REWARDED = "standin-admob-rewarded";
    static constexpr const char* ADMOB_INTERSTITIAL = "standin-admob-interstitial";
    /// Seconds of one frame.
    static constexpr float FRAME = 0.02f;

    AdsWorld() : mOldReachability(NetSettings::instance().mReachability) {
        NetSettings::instance().mReachability = "never";
        AdsMgr::Init();
        ads = AdsMgr::instance();
    }
    ~AdsWorld() { NetSettings::instance().mReachability = mOldReachability; }
    AdsWorld(const AdsWorld&) = delete;
    AdsWorld& operator=(const AdsWorld&) = delete;

    /// The server's number switches 1 to n.
    void Switches(std::vector<int32_t> numbers) {
        NetCodeMgr::Init();
        NetCodeMgr::instance()->m_SwitchValueNumbers = std::move(numbers);
    }
    /// Number switches 7 to 10: AdMob's and the video network's rewarded weights, then the interstitials'.
    void Weights(int32_t admobRewarded, int32_t vidnetRewarded, int32_t admobInterstitial = 40,
                 int32_t vidnetInterstitial = 45) {
        Switches({0, 0, 0, 0, 0, 0, admobRewarded, vidnetRewarded, admobInterstitial, vidnetInterstitial});
    }
    /// The behaviours the next loads of the id take.
    static void Script(const std::string& id, std::vector<std::string> texts) {
        std::vector<engine::AdStandInBehaviour> behaviours;
        for (const std::string& text : texts) behaviours.push_back(*engine::AdStandInBehaviour::Parse(text));
        engine::AdStandIn::Current().Script(id, behaviours);
    }
    /// Frames adding up to the seconds.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / FRAME + 0.5f); ++i) runtime.Step(FRAME);
    }
    /// InitSDK, then the time until every default load has filled.
    void Start() {
        ads->InitSDK();
        Run(1.1f);
    }
    /// An answer target that records.
    AdsMgr::OnFinish Record() {
        return [this](EAdRes res) { answers.push_back(res); };
    }
    float Now() const { return static_cast<float>(runtime.RealTime()); }

    engine::Runtime runtime;
    AdsMgr* ads = nullptr;
    std::vector<EAdRes> answers;

private:
    std::string mOldReachability;
};
