/*
 * Turns the shared unit's callbacks into the rewarded ad's events, adding the reward and its place
 * before or after the close event.
 */
#include "engine/ads/StandInRewardedAd.h"

namespace engine {

StandInRewardedAd::StandInRewardedAd(AdStandIn& standIn, std::string adUnitId)
    : mUnit(standIn, std::move(adUnitId), this) {}

StandInRewardedAd::~StandInRewardedAd() { mUnit.Destroy(); }

void StandInRewardedAd::LoadAd(const AdMobRequest&) {
    mUnit.Load([this] { OnAdLoaded.Invoke(); }, [this](const AdMobError& error) { OnAdFailedToLoad.Invoke(error); });
}

void StandInRewardedAd::Show() {
    mUnit.Show(
        "rewarded", [this] { OnAdOpening.Invoke(); }, [this](const AdMobError& error) { OnAdFailedToShow.Invoke(error); },
        [this](bool watched, const AdStandInBehaviour& behaviour) {
            const AdMobReward reward{1.0, "coins"};
            const bool closeFirst = behaviour.order == AdStandInBehaviour::CloseOrder::CloseFirst;
            if (watched && !closeFirst) OnUserEarnedReward.Invoke(reward);
            OnAdClosed.Invoke();
            // An OnAdClosed handler may call Destroy, after which no more events are due, so the
            // late reward is dropped. In the RewardFirst order the reward has already gone out by
            // then.
            if (watched && closeFirst && !mUnit.Destroyed()) OnUserEarnedReward.Invoke(reward);
        });
}

}  // namespace engine
