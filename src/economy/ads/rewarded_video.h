#pragma once

#include "platform/ads/ad_networks.h"

namespace zarn {

struct Economy;

/// One screen's rewarded video, from either network. It ends with that screen, and so do its outcomes.
class RewardedVideo : public Owner {
public:
    RewardedVideo(Owner* screen, Economy& economy) : Owner(screen), economy_(economy) {}

    /// From the network that is addressed by ad-unit ids. The outcome tells whether there is a video to show.
    Future<bool> LoadAdUnit();
    Future<bool> LoadPlacement(const QString& placement);

    /// Shows the video that was asked for last. Only AdOutcome::Completed earns the reward.
    Future<AdOutcome> Show();

private:
    Economy& economy_;
    std::shared_ptr<FullScreenAd> rewardedAd_;
    QString placement_;
};

} // namespace zarn
