#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/ads/AdMobTypes.h"
#include "engine/ads/AdStandInBehaviour.h"

namespace engine {

class AdStandIn;

/// What the stand-in's AdMob units share: a load by the unit's behaviour (an empty unit id never fills)
/// and the loaded ad it keeps until shown. The owner key is the unit's; the unit calls Destroy when it
/// goes, so no call stays due to it.
class StandInAdMobUnit {
public:
    /// The error code of a load without fill, as AdMob numbers it.
    static constexpr int32_t NO_FILL = 3;
    /// The error code of a bad request (an empty unit id).
    static constexpr int32_t INVALID_REQUEST = 1;
    /// The error code of a show without a loaded ad.
    static constexpr int32_t NOT_READY = 4;

    StandInAdMobUnit(AdStandIn& standIn, std::string adUnitId, const void* owner)
        : mStandIn(standIn), mAdUnitId(std::move(adUnitId)), mOwner(owner) {}

    const std::string& Id() const { return mAdUnitId; }
    bool Loaded() const { return mLoaded.has_value(); }
    bool Destroyed() const { return mDestroyed; }
    /// Start a load; loaded or failed runs from the pump unless the unit is destroyed meanwhile.
    void Load(std::function<void()> loaded, std::function<void(const AdMobError&)> failed);
    /// Show the loaded ad under the overlay as kind ("rewarded"); without one, failed (not ready) from the
    /// pump. onEnd hears how it ended and the behaviour its load took.
    void Show(const char* kind, std::function<void()> onOpen, std::function<void(const AdMobError&)> failed,
              std::function<void(bool watched, const AdStandInBehaviour&)> onEnd);
    /// No more events.
    void Destroy();

private:
    AdStandIn& mStandIn;
    std::string mAdUnitId;
    const void* mOwner;
    std::optional<AdStandInBehaviour> mLoaded;
    bool mDestroyed = false;
};

}  // namespace engine
