/*
 * Serves the video ad interface from AdStandIn: Initialize opens the way for loads, a successful
 * Load stores the placement's behaviour in mLoaded, and Show uses that entry up. Results reach the
 * listeners through scheduled calls or the callbacks of a show request, filed under the listening
 * object's address. Listeners are held as raw pointers, so one that goes away must call Forget
 * first.
 */
#include "engine/ads/StandInVideoAdNetwork.h"

#include "engine/ads/AdStandIn.h"
#include "engine/ads/VideoAdInitializationListener.h"
#include "engine/ads/VideoAdLoadListener.h"
#include "engine/ads/VideoAdShowListener.h"

namespace engine {
namespace {
// The listening object itself, whichever of its listener roles it is handed in as.
template <typename L>
const void* OwnerOf(const L* listener) {
    // A dynamic_cast to void gives the address of the most derived object. An object that is both
    // load and show listener can have a different pointer for each role, yet gets one key here, so
    // a single Forget covers both.
    return listener ? dynamic_cast<const void*>(listener) : nullptr;
}
}  // namespace

void StandInVideoAdNetwork::Initialize(const std::string& gameId, bool testMode, VideoAdInitializationListener* listener) {
    // A repeated call while starting or started is dropped, and its listener hears nothing. After
    // a failed start both flags are false, so Initialize can be tried again.
    if (mInitialized || mInitializing) return;
    mInitializing = true;
    mGameId = gameId;
    mTestMode = testMode;
    mStandIn.Schedule(0.0f, OwnerOf(listener), [this, listener, gameId] {
        mInitializing = false;
        if (gameId.empty()) {
            if (listener) listener->OnInitializationFailed(VideoAdInitializationError::InvalidArgument, "the game id is empty");
            return;
        }
        mInitialized = true;
        if (listener) listener->OnInitializationComplete();
    });
}

void StandInVideoAdNetwork::Load(const std::string& placementId, VideoAdLoadListener* listener) {
    // Fails before TakeBehaviour is reached, so a load made too early takes no behaviour for the
    // placement.
    if (!mInitialized) {
        mStandIn.Schedule(0.0f, OwnerOf(listener), [listener, placementId] {
            if (listener) listener->OnAdFailedToLoad(placementId, VideoAdLoadError::Initialize, "the network is not initialised");
        });
        return;
    }
    const AdStandInBehaviour behaviour = mStandIn.TakeBehaviour(placementId);
    mStandIn.Schedule(behaviour.loadDelay, OwnerOf(listener), [this, listener, placementId, behaviour] {
        // No fill is tested first: "fill=no,error=busy" reports NoFill, not the error text.
        if (!behaviour.fill) {
            if (listener) listener->OnAdFailedToLoad(placementId, VideoAdLoadError::NoFill, "no fill for " + placementId);
        } else if (!behaviour.loadError.empty()) {
            if (listener) listener->OnAdFailedToLoad(placementId, VideoAdLoadError::InternalError, behaviour.loadError);
        } else {
            // Loading a placement again replaces its entry, while a failed load leaves an earlier
            // ad in place.
            mLoaded[placementId] = behaviour;
            if (listener) listener->OnAdLoaded(placementId);
        }
    });
}

void StandInVideoAdNetwork::Show(const std::string& placementId, VideoAdShowListener* listener) {
    auto loaded = mLoaded.find(placementId);
    if (!mInitialized || loaded == mLoaded.end()) {
        // Without a completed start the error is NotInitialized; NotReady means the network runs
        // but this placement holds no ad.
        const VideoAdShowError error = mInitialized ? VideoAdShowError::NotReady : VideoAdShowError::NotInitialized;
        mStandIn.Schedule(0.0f, OwnerOf(listener), [listener, placementId, error] {
            if (listener) listener->OnShowFailure(placementId, error, placementId + " is not ready");
        });
        return;
    }
    AdStandIn::ShowRequest request;
    request.network = NAME;
    request.kind = "placement";
    request.id = placementId;
    request.behaviour = loaded->second;
    request.owner = OwnerOf(listener);
    // Erased only after the behaviour is copied, as the iterator is invalid from here on. One load
    // pays for one show.
    mLoaded.erase(loaded);
    request.onOpen = [listener, placementId] {
        if (listener) listener->OnShowStart(placementId);
    };
    request.onFail = [listener, placementId](const std::string& message) {
        if (listener) listener->OnShowFailure(placementId, VideoAdShowError::VideoPlayerError, message);
    };
    request.onClick = [listener, placementId] {
        if (listener) listener->OnShowClick(placementId);
    };
    request.onEnd = [listener, placementId](const AdStandIn::ShowEnd& end) {
        // Closing early outranks the outcome: an ad set to Complete or Unknown but closed early
        // reports Skipped.
        VideoAdCompletionState state = VideoAdCompletionState::Completed;
        if (end.closedEarly || end.outcome == AdStandInBehaviour::Outcome::Skip) state = VideoAdCompletionState::Skipped;
        else if (end.outcome == AdStandInBehaviour::Outcome::Unknown) state = VideoAdCompletionState::Unknown;
        if (listener) listener->OnShowComplete(placementId, state);
    };
    mStandIn.BeginShow(std::move(request));
}

void StandInVideoAdNetwork::Forget(const void* listener) { mStandIn.Forget(listener); }

}  // namespace engine
