#pragma once

#include <set>
#include <map>
#include <string>

#include "engine/ads/AdStandInBehaviour.h"
#include "engine/ads/VideoAdNetwork.h"

namespace engine {

class AdStandIn;

/// The video ad network as the desktop stand-in serves it: it starts one frame after Initialize (failing for
/// an empty game id), loads placements by their behaviour and shows them under the test-ad overlay.
class StandInVideoAdNetwork : public VideoAdNetwork {
public:
    /// The network's name on the overlay.
    static constexpr const char* NAME = "Video ads";

    explicit StandInVideoAdNetwork(AdStandIn& standIn) : mStandIn(standIn) {}

    void Initialize(const std::string& gameId, bool testMode, VideoAdInitializationListener* listener) override;
    bool IsInitialized() const override { return mInitialized; }
    void Load(const std::string& placementId, VideoAdLoadListener* listener) override;
    void Show(const std::string& placementId, VideoAdShowListener* listener) override;
    void Forget(const void* listener) override;

    /// Whether the placement holds a loaded ad.
    bool IsLoaded(const std::string& placementId) const { return mLoaded.count(placementId) != 0; }
    /// The game id it was started with.
    const std::string& GameId() const { return mGameId; }
    bool TestMode() const { return mTestMode; }

private:
    AdStandIn& mStandIn;
    bool mInitialized = false;
    bool mInitializing = false;
    bool mTestMode = false;
    std::string mGameId;
    /// The loaded placements with the behaviour their load took.
    std::map<std::string, AdStandInBehaviour> mLoaded;
};

}  // namespace engine
