/*
 * Carries one AdMob unit through load, show and destroy. Load schedules an answer and, on success,
 * keeps the behaviour in mLoaded; Show moves that into a request for AdStandIn. Calls are
 * scheduled under mOwner, the key by which Destroy drops them.
 */
#include "engine/ads/StandInAdMobUnit.h"

#include "engine/ads/AdStandIn.h"
#include "engine/ads/StandInAdMob.h"

namespace engine {

void StandInAdMobUnit::Load(std::function<void()> loaded, std::function<void(const AdMobError&)> failed) {
    if (mDestroyed) return;
    // Taken when the load starts, not when it answers, so one behaviour sets both the delay and
    // the result.
    const AdStandInBehaviour behaviour = mStandIn.TakeBehaviour(mAdUnitId);
    mStandIn.Schedule(behaviour.loadDelay, mOwner, [this, loaded, failed, behaviour] {
        if (mDestroyed) return;
        // The first match wins: an empty id fails even with fill on, and fill=no hides any
        // loadError.
        if (mAdUnitId.empty()) {
            failed({INVALID_REQUEST, "the ad unit id is empty"});
        } else if (!behaviour.fill) {
            failed({NO_FILL, "No fill."});
        } else if (!behaviour.loadError.empty()) {
            failed({0, behaviour.loadError});
        } else {
            mLoaded = behaviour;
            loaded();
        }
    });
}

void StandInAdMobUnit::Show(const char* kind, std::function<void()> onOpen, std::function<void(const AdMobError&)> failed,
                            std::function<void(bool watched, const AdStandInBehaviour&)> onEnd) {
    if (mDestroyed) return;
    if (!mLoaded) {
        mStandIn.Schedule(0.0f, mOwner, [failed] { failed({NOT_READY, "The ad is not ready."}); });
        return;
    }
    AdStandIn::ShowRequest request;
    request.network = StandInAdMob::NAME;
    request.kind = kind;
    request.id = mAdUnitId;
    request.behaviour = *mLoaded;
    request.owner = mOwner;
    // Cleared once the request holds its copy, so a load serves one show; a second Show without a
    // new load reports NOT_READY.
    mLoaded.reset();
    request.onOpen = std::move(onOpen);
    request.onFail = [failed](const std::string& message) { failed({0, message}); };
    // Watched means neither closed early nor skipped, so an Unknown outcome still counts as
    // watched.
    request.onEnd = [onEnd, behaviour = request.behaviour](const AdStandIn::ShowEnd& end) {
        onEnd(!end.closedEarly && end.outcome != AdStandInBehaviour::Outcome::Skip, behaviour);
    };
    mStandIn.BeginShow(std::move(request));
}

void StandInAdMobUnit::Destroy() {
    mDestroyed = true;
    mLoaded.reset();
    mStandIn.Forget(mOwner);
}

}  // namespace engine
