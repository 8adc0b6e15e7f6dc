/*
 * Loads banners and end-of-match interstitials. The banner side repeats its request on a timer
 * until a size loads. The interstitial side picks the network by a running index, which preload
 * and Show read alike, so RequestInterstitial has to precede Show within a turn.
 */
#include "economy/ads/advertising.h"

namespace zarn {
namespace {

constexpr std::array BannerSizes{BannerSize::Adaptive, BannerSize::Full468x60, BannerSize::Standard320x50};
constexpr double NextSizeSeconds = 5;
constexpr double StartOverSeconds = 30;

constexpr char VideoPlacement[] = "video";

} // namespace

BannerManager::BannerManager(Core& core, UnitAdNetwork& network)
    : Owner(core.platform.scheduler), core_(core), network_(network)
{}

void BannerManager::RequestBanner()
{
    const BannerRequest request{
        .adUnit = core_.platform.deployment.BannerAdUnit, .size = BannerSizes[indexBanner_], .nonPersonalised = true};
    network_.LoadBanner(request).Then(this, [this](std::optional<int> height) {
        if (height) {
            height_ = height;
            emit changed();
            return;
        }
        // After the third size the index wraps, (2 + 1) % 3 = 0, and the next attempt waits 30
        // seconds instead of 5.
        indexBanner_ = (indexBanner_ + 1) % BannerSizes.size();
        After(indexBanner_ == 0 ? StartOverSeconds : NextSizeSeconds, [this] { RequestBanner(); });
    });
}

EndGameInterstial::EndGameInterstial(Core& core, UnitAdNetwork& unitAds, PlacementAdNetwork& placementAds)
    : Owner(core.platform.scheduler), core_(core), unitAds_(unitAds), placementAds_(placementAds)
{}

void EndGameInterstial::RequestInterstitial()
{
    if (Source() == AdSource::PlacementNetwork) {
        placementAds_.Load(VideoPlacement);
    } else if (Source() == AdSource::UnitNetwork) {
        // Dropped before the new load, so that Show cannot present the former ad in the meantime.
        interstitialAd_.reset();
        unitAds_.LoadInterstitial(core_.platform.deployment.InterstitialAdUnit)
            .Then(this, [this](const std::shared_ptr<FullScreenAd>& ad) { interstitialAd_ = ad; });
    }
}

void EndGameInterstial::Show()
{
    if (Source() == AdSource::PlacementNetwork)
        placementAds_.Show(VideoPlacement);
    else if (Source() == AdSource::UnitNetwork && interstitialAd_ && interstitialAd_->CanShow())
        interstitialAd_->Show();
    // The turn passes even when nothing was shown, so a network without an ad does not hold up the
    // rotation.
    ++indice_;
}

std::optional<AdSource> EndGameInterstial::Source() const
{
    const std::vector<int>& rotation = core_.title.Ad.InterstialEndMatch;
    if (rotation.empty())
        return std::nullopt;
    return AdSource(rotation[indice_ % rotation.size()]);
}

} // namespace zarn
