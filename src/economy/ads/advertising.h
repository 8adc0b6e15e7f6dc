#pragma once

#include "core/core.h"
#include "platform/ads/ad_networks.h"

namespace zarn {

/// Keeps a banner loaded. After a failure it tries the next smaller size, and starts over when none is left.
class BannerManager : public Owner {
    Q_OBJECT

public:
    BannerManager(Core& core, UnitAdNetwork& network);

    void RequestBanner();

    /// The room that a screen leaves for the banner.
    int BannerHeight() const { return height_.value_or(100); }
    bool Loaded() const { return height_.has_value(); }

signals:
    void changed();

private:
    Core& core_;
    UnitAdNetwork& network_;
    std::size_t indexBanner_ = 0;
    std::optional<int> height_;
};

enum class AdSource { UnitNetwork, PlacementNetwork };

/// The interstitial after a match. The networks take turns as the configuration lists them, and no failure reaches the
/// player.
class EndGameInterstial : public Owner {
public:
    EndGameInterstial(Core& core, UnitAdNetwork& unitAds, PlacementAdNetwork& placementAds);

    /// Preloads from the network whose turn it is.
    void RequestInterstitial();
    /// Shows what that network holds, and passes the turn on.
    void Show();

private:
    std::optional<AdSource> Source() const;

    Core& core_;
    UnitAdNetwork& unitAds_;
    PlacementAdNetwork& placementAds_;
    std::shared_ptr<FullScreenAd> interstitialAd_;
    std::size_t indice_ = 0;
};

} // namespace zarn
