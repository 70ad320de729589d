/*
 * Plays out test ads on the runtime's clock. Requests queue calls with a due time and an owner;
 * the frame-start hook runs those that are due and then advances the shown ad. The overlay's close
 * and click only set flags on that ad, which the next pump acts on. One ad at most is shown at a
 * time, and it lives in mShow until it ends or its owner is forgotten.
 */
#include "engine/ads/AdStandIn.h"

#include <algorithm>

#include "engine/ads/StandInAdMob.h"
#include "engine/ads/StandInVideoAdNetwork.h"
#include "engine/core/Runtime.h"

namespace engine {

AdStandIn::AdStandIn(Runtime& runtime)
    : mRuntime(runtime),
      mVideo(std::make_unique<StandInVideoAdNetwork>(*this)),
      mAdmob(std::make_unique<StandInAdMob>(*this)) {
    mHook = mRuntime.AddFrameStartHook([this] { Pump(); });
    mOverlay.onClose = [this] { CloseShownAd(); };
    mOverlay.onClick = [this] { ClickShownAd(); };
}

// The hook captures this, so it must not outlive the object.
AdStandIn::~AdStandIn() { mRuntime.RemoveHook(mHook); }

AdStandIn& AdStandIn::Current() { return Runtime::Current()->Service<AdStandIn>(); }

void AdStandIn::Configure(AdStandInConfig config) { mConfig = std::move(config); }

void AdStandIn::Script(const std::string& id, std::vector<AdStandInBehaviour> behaviours) {
    auto& queue = mScripts[id];
    queue.insert(queue.end(), behaviours.begin(), behaviours.end());
}

// A script entry is used up by the load that takes it, while a configured behaviour serves
// repeated loads. An emptied script counts as no script.
AdStandInBehaviour AdStandIn::TakeBehaviour(const std::string& id) {
    AdStandInBehaviour behaviour = mConfig.defaults;
    auto script = mScripts.find(id);
    if (script != mScripts.end() && !script->second.empty()) {
        behaviour = script->second.front();
        script->second.pop_front();
    } else if (auto configured = mConfig.ids.find(id); configured != mConfig.ids.end()) {
        behaviour = configured->second;
    }
    // Applied last, so it overrides even a scripted fill.
    if (!mConfig.fill) behaviour.fill = false;
    return behaviour;
}

double AdStandIn::Now() const { return mRuntime.RealTime(); }

void AdStandIn::Schedule(float delay, const void* owner, std::function<void()> call) {
    mPending.push_back({Now() + std::max(delay, 0.0f), mNextSeq++, owner, std::move(call)});
}

void AdStandIn::Forget(const void* owner) {
    // Pump moves due calls out of mPending before running them, where the erase below can't reach
    // them; this list lets it skip them.
    mForgotten.push_back(owner);
    std::erase_if(mPending, [owner](const Pending& p) { return p.owner == owner; });
    if (mShow && mShow->request.owner == owner) {
        mShow.reset();
        mOverlay.HideAd();
    }
    if (mBannerOwner == owner) SetBanner(owner, "", false);
}

void AdStandIn::BeginShow(ShowRequest request) {
    // Copied out first because request is moved from before the last use of the owner.
    const void* owner = request.owner;
    if (mShow) {
        auto fail = std::move(request.onFail);
        Schedule(0.0f, owner, [fail] { fail("another ad is showing"); });
        return;
    }
    if (request.behaviour.outcome == AdStandInBehaviour::Outcome::FailToShow) {
        auto fail = std::move(request.onFail);
        Schedule(0.0f, owner, [fail] { fail("the test ad failed to show"); });
        return;
    }
    mShow = std::make_unique<Show>();
    mShow->request = std::move(request);
    mShow->start = Now();
    const ShowRequest& shown = mShow->request;
    mOverlay.ShowAd(shown.network, shown.kind, shown.id, shown.behaviour.duration);
    Schedule(0.0f, owner, [this] {
        if (mShow && mShow->request.onOpen) mShow->request.onOpen();
    });
}

float AdStandIn::Remaining() const {
    if (!mShow) return 0.0f;
    // With a duration of 5 and 2 seconds gone this gives 3; past the end it stays at 0.
    return std::max(0.0f, mShow->request.behaviour.duration - static_cast<float>(Now() - mShow->start));
}

void AdStandIn::CloseShownAd() {
    if (mShow) mShow->closeAsked = true;
}

void AdStandIn::ClickShownAd() {
    if (mShow) mShow->clickAsked = true;
}

void AdStandIn::SetBanner(const void* owner, const std::string& unitId, bool visible) {
    if (visible) {
        mBannerOwner = owner;
        mOverlay.ShowBanner(unitId);
    } else if (mBannerOwner == owner) {
        mBannerOwner = nullptr;
        mOverlay.HideBanner();
    }
}

void AdStandIn::Pump() {
    // Calls scheduled while the pump runs wait for the next frame.
    const double now = Now();
    const uint64_t last = mNextSeq;
    // Entries from before this pump are stale: a new owner at a reused address would lose its
    // calls to them.
    mForgotten.clear();
    // Due calls are taken out before any runs, since a call may itself schedule or forget and so
    // change mPending.
    std::vector<Pending> due;
    for (auto it = mPending.begin(); it != mPending.end();) {
        if (it->due <= now && it->seq < last) {
            due.push_back(std::move(*it));
            it = mPending.erase(it);
        } else {
            ++it;
        }
    }
    // Calls that fall due within one long frame still run in time order: one due at 0.1 s goes
    // before one due at 0.2 s, even if queued later.
    std::stable_sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due < b.due || (a.due == b.due && a.seq < b.seq);
    });
    for (auto& pending : due) {
        // An earlier call of this pump may have forgotten the owner.
        if (std::find(mForgotten.begin(), mForgotten.end(), pending.owner) != mForgotten.end()) continue;
        pending.call();
    }
    StepShow();
}

void AdStandIn::StepShow() {
    if (!mShow) return;
    if (mShow->clickAsked) {
        mShow->clickAsked = false;
        if (mShow->request.onClick) mShow->request.onClick();
        // The click handler may have forgotten the owner, which ends the show.
        if (!mShow) return;
    }
    const float remaining = Remaining();
    mOverlay.SetRemaining(remaining, mShow->request.behaviour.duration);
    if (!mShow->closeAsked && remaining > 0.0f) return;
    // A close counts as early only with time left: asked for with 2 seconds to go it is early, at
    // 0 the ad ran in full.
    ShowEnd end{mShow->closeAsked && remaining > 0.0f, mShow->request.behaviour.outcome};
    // The show is cleared before onEnd runs, so the handler can begin another ad without being
    // refused.
    auto onEnd = std::move(mShow->request.onEnd);
    mShow.reset();
    mOverlay.HideAd();
    if (onEnd) onEnd(end);
}

}  // namespace engine
