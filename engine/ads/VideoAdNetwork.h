#pragma once

#include <memory>
#include <string>

namespace engine {

class VideoAdInitializationListener;
class VideoAdLoadListener;
class VideoAdShowListener;

/// The video ad network: started once with the game's id, then placements are loaded and shown by id. Every
/// listener call comes later from the frame pump, never inside the call that caused it.
class VideoAdNetwork {
public:
    virtual ~VideoAdNetwork() = default;

    /// The network in force: an installed one, else the desktop stand-in of the current runtime.
    static VideoAdNetwork& Current();
    /// Use this network from now on; none goes back to the stand-in.
    static void Install(std::unique_ptr<VideoAdNetwork> network);

    /// Start the network for the game id; testMode asks for test ads.
    virtual void Initialize(const std::string& gameId, bool testMode, VideoAdInitializationListener* listener) = 0;
    /// Whether Initialize has completed.
    virtual bool IsInitialized() const = 0;
    /// Fetch an ad for the placement.
    virtual void Load(const std::string& placementId, VideoAdLoadListener* listener) = 0;
    /// Show the placement's loaded ad.
    virtual void Show(const std::string& placementId, VideoAdShowListener* listener) = 0;
    /// Drop every call still due to the listening object, given as itself (its most derived address), in
    /// all its listener roles; a listener that goes away calls it.
    virtual void Forget(const void* listener) = 0;
};

}  // namespace engine
