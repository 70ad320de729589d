#include "engine/ads/StandInRewardedAd.h"

#include "engine/ads/AdStandIn.h"
#include "engine/ads/StandInAdMob.h"

namespace engine {

StandInRewardedAd::StandInRewardedAd(AdStandIn& standIn, std::string adUnitId)
    : mStandIn(standIn), mUnit(standIn, std::move(adUnitId), this) {}

StandInRewardedAd::~StandInRewardedAd() { mUnit.Destroy(); }

void StandInRewardedAd::LoadAd(const AdMobRequest&) {
    mUnit.Load([this] { OnAdLoaded.Invoke(); }, [this](const AdMobError& error) { OnAdFailedToLoad.Invoke(error); });
}

void StandInRewardedAd::Show() {
    if (mUnit.Destroyed()) return;
    auto behaviour = mUnit.TakeLoaded();
    if (!behaviour) {
        mStandIn.Schedule(0.0f, this, [this] { OnAdFailedToShow.Invoke({StandInAdMobUnit::NOT_READY, "The ad is not ready."}); });
        return;
    }
    AdStandIn::ShowRequest request;
    request.network = StandInAdMob::NAME;
    request.kind = "rewarded";
    request.id = mUnit.Id();
    request.behaviour = *behaviour;
    request.owner = this;
    request.onOpen = [this] { OnAdOpening.Invoke(); };
    request.onFail = [this](const std::string& message) { OnAdFailedToShow.Invoke({0, message}); };
    request.onEnd = [this, order = behaviour->order](const AdStandIn::ShowEnd& end) {
        const bool earned = !end.closedEarly && end.outcome != AdStandInBehaviour::Outcome::Skip;
        const AdMobReward reward{1.0, "coins"};
        if (earned && order == AdStandInBehaviour::CloseOrder::RewardFirst) OnUserEarnedReward.Invoke(reward);
        OnAdClosed.Invoke();
        if (earned && order == AdStandInBehaviour::CloseOrder::CloseFirst && !mUnit.Destroyed()) OnUserEarnedReward.Invoke(reward);
    };
    mStandIn.BeginShow(std::move(request));
}

}  // namespace engine
