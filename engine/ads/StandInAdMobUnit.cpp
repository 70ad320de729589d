#include "engine/ads/StandInAdMobUnit.h"

#include "engine/ads/AdStandIn.h"

namespace engine {

void StandInAdMobUnit::Load(std::function<void()> loaded, std::function<void(const AdMobError&)> failed) {
    if (mDestroyed) return;
    const AdStandInBehaviour behaviour = mStandIn.TakeBehaviour(mAdUnitId);
    mStandIn.Schedule(behaviour.loadDelay, mOwner, [this, loaded, failed, behaviour] {
        if (mDestroyed) return;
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

std::optional<AdStandInBehaviour> StandInAdMobUnit::TakeLoaded() {
    auto behaviour = mLoaded;
    mLoaded.reset();
    return behaviour;
}

void StandInAdMobUnit::Destroy() {
    mDestroyed = true;
    mLoaded.reset();
    mStandIn.Forget(mOwner);
}

}  // namespace engine
