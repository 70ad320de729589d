#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// How the desktop stand-in serves one placement or ad unit: whether a load fills and after how long, how a
/// shown ad ends and how long it runs. Written as comma-separated name=value items, any left out at the
/// default: "fill=no", "delay=2.5,error=server busy", "outcome=skip,duration=3", "order=close_first".
struct AdStandInBehaviour {
    /// How a shown ad ends: watched to the end, skipped by the viewer at its end, refused by the network,
    /// or ended in a state the network does not name.
    enum class Outcome { Complete, Skip, FailToShow, Unknown };
    /// The order of an AdMob rewarded ad's two events at its end.
    enum class CloseOrder { RewardFirst, CloseFirst };

    /// Whether a load brings an ad (otherwise it fails with no fill).
    bool fill = true;
    /// Real seconds from a load to its answer.
    float loadDelay = 1.0f;
    /// When not empty, a load fails with this text.
    std::string loadError;
    Outcome outcome = Outcome::Complete;
    CloseOrder order = CloseOrder::RewardFirst;
    /// Real seconds a shown ad runs.
    float duration = 5.0f;

    /// The behaviour the text describes (items over the defaults); none with a message for bad text.
    static std::optional<AdStandInBehaviour> Parse(std::string_view text, std::string* error = nullptr);
    /// What a good text looks like, for settings messages.
    static const char* Expected();
};

}  // namespace engine
