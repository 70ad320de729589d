#include "engine/ads/AdMob.h"

#include "engine/ads/AdStandIn.h"
#include "engine/ads/StandInAdMob.h"

namespace engine {
namespace {
std::unique_ptr<AdMob>& Installed() {
    static std::unique_ptr<AdMob> network;
    return network;
}
}  // namespace

AdMob& AdMob::Current() {
    if (Installed()) return *Installed();
    return AdStandIn::Current().Admob();
}

// Assigning destroys the previously installed network, so references Current returned to it must
// not be used afterwards.
void AdMob::Install(std::unique_ptr<AdMob> network) { Installed() = std::move(network); }

}  // namespace engine
