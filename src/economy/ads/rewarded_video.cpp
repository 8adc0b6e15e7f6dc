/*
 * Loads a rewarded video from either network and shows it; an empty placement_ marks the ad-unit
 * network as the one asked last.
 */
#include "economy/ads/rewarded_video.h"

#include "economy/economy.h"

namespace zarn {

Future<bool> RewardedVideo::LoadAdUnit()
{
    placement_.clear();
    return economy_.unitAds.LoadRewarded(economy_.core.platform.deployment.RewardedAdUnit)
        .Then(this, [this](const std::shared_ptr<FullScreenAd>& ad) {
            rewardedAd_ = ad;
            return ad != nullptr;
        });
}

Future<bool> RewardedVideo::LoadPlacement(const QString& placement)
{
    placement_ = placement;
    return economy_.placementAds.Load(placement).Then(this, [](bool loaded) { return loaded; });
}

Future<AdOutcome> RewardedVideo::Show()
{
    // Only the ad-unit network's video is checked here; a placement goes to its network whether or
    // not its load succeeded.
    if (placement_.isEmpty() && !rewardedAd_)
        return Future<AdOutcome>::Ready(AdOutcome::Failed);
    const Future<AdOutcome> shown = placement_.isEmpty() ? rewardedAd_->Show() : economy_.placementAds.Show(placement_);
    return shown.Then(this, [](AdOutcome outcome) { return outcome; });
}

} // namespace zarn
