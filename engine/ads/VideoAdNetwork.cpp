#include "engine/ads/VideoAdNetwork.h"

#include "engine/ads/AdStandIn.h"
#include "engine/ads/StandInVideoAdNetwork.h"

namespace engine {
namespace {
// The owner lives in a function static, so it is constructed on first use, whichever caller comes
// first.
std::unique_ptr<VideoAdNetwork>& Installed() {
    static std::unique_ptr<VideoAdNetwork> network;
    return network;
}
}  // namespace

VideoAdNetwork& VideoAdNetwork::Current() {
    if (Installed()) return *Installed();
    return AdStandIn::Current().Video();
}

// The previously installed network is destroyed here, so references from Current must not be kept
// across this call.
void VideoAdNetwork::Install(std::unique_ptr<VideoAdNetwork> network) { Installed() = std::move(network); }

}  // namespace engine
