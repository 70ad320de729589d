#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdStandInBehaviour.h"
#include "engine/ads/AdStandInConfig.h"
#include "engine/ads/AdStandInOverlay.h"

namespace engine {

class AdMob;
class Runtime;
class StandInAdMob;
class StandInVideoAdNetwork;

/// The desktop stand-in of both ad networks, one per runtime. Loads fill or fail and shown ads run their
/// time as the configuration (or a test's script) says; every answer is raised from the frame pump, at the
/// start of a later frame, never inside the call. A shown ad puts the "test ad" overlay over every page,
/// with a countdown and a close button that ends it early (skipped); headless the same timing runs unseen.
class AdStandIn {
public:
    /// A shown ad's end: closedEarly when the viewer closed it before its time.
    struct ShowEnd {
        bool closedEarly = false;
        AdStandInBehaviour::Outcome outcome = AdStandInBehaviour::Outcome::Complete;
    };
    /// One ad to show.
    struct ShowRequest {
        /// For the overlay: the network's name, the ad's kind and its id.
        std::string network;
        std::string kind;
        std::string id;
        /// The behaviour its load took.
        AdStandInBehaviour behaviour;
        /// Calls due to this owner are dropped by Forget.
        const void* owner = nullptr;
        std::function<void()> onOpen;
        std::function<void(const std::string& message)> onFail;
        std::function<void()> onClick;
        std::function<void(const ShowEnd&)> onEnd;
    };

    explicit AdStandIn(Runtime& runtime);
    ~AdStandIn();
    AdStandIn(const AdStandIn&) = delete;
    AdStandIn& operator=(const AdStandIn&) = delete;

    /// The stand-in of the current runtime.
    static AdStandIn& Current();

    /// Use this configuration from now on (loads already started keep theirs).
    void Configure(AdStandInConfig config);
    const AdStandInConfig& Config() const { return mConfig; }
    /// The behaviours the next loads of the id take, one each, before the configuration's (tests).
    void Script(const std::string& id, std::vector<AdStandInBehaviour> behaviours);
    /// The behaviour of the next load of the id: its script's next, else its configured one, else the
    /// default; no fill at all when the configuration says so.
    AdStandInBehaviour TakeBehaviour(const std::string& id);

    /// Run the call from the frame pump once delay real seconds have passed (at the next frame for 0).
    void Schedule(float delay, const void* owner, std::function<void()> call);
    /// Drop every call due to the owner; a shown ad of the owner ends unheard.
    void Forget(const void* owner);
    /// Show an ad: refused (onFail) while another runs; otherwise onOpen, then onEnd at its time or at
    /// the viewer's close, each from the frame pump.
    void BeginShow(ShowRequest request);
    /// Whether a shown ad is on screen.
    bool IsShowing() const { return mShow != nullptr; }
    /// Real seconds the shown ad has left (0 without one).
    float Remaining() const;
    /// The viewer's close button: ends the shown ad early at the next frame.
    void CloseShownAd();
    /// The viewer's tap on the shown ad.
    void ClickShownAd();
    /// Show or hide the test banner strip of an owner's banner.
    void SetBanner(const void* owner, const std::string& unitId, bool visible);
    bool IsBannerVisible() const { return mBannerOwner != nullptr; }

    /// The two networks as the stand-in serves them.
    StandInVideoAdNetwork& Video() { return *mVideo; }
    StandInAdMob& Admob() { return *mAdmob; }
    AdStandInOverlay& Overlay() { return mOverlay; }

private:
    struct Pending {
        double due = 0.0;
        uint64_t seq = 0;
        const void* owner = nullptr;
        std::function<void()> call;
    };
    struct Show {
        ShowRequest request;
        double start = 0.0;
        bool closeAsked = false;
        bool clickAsked = false;
    };

    void Pump();
    void StepShow();
    double Now() const;

    Runtime& mRuntime;
    int mHook = 0;
    AdStandInConfig mConfig;
    std::map<std::string, std::deque<AdStandInBehaviour>> mScripts;
    std::vector<Pending> mPending;
    // Owners forgotten during the current pump.
    std::vector<const void*> mForgotten;
    uint64_t mNextSeq = 1;
    std::unique_ptr<Show> mShow;
    const void* mBannerOwner = nullptr;
    AdStandInOverlay mOverlay;
    std::unique_ptr<StandInVideoAdNetwork> mVideo;
    std::unique_ptr<StandInAdMob> mAdmob;
};

}  // namespace engine
