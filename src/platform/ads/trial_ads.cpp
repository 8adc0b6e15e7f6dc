/*
 * Simulates loading and showing ads with timers, for both network interfaces. Loads go through
 * Fetch and shows through Present, which keeps the pending outcome in outcome_ until OnClickClose
 * resolves it. Only one ad can be on screen at a time.
 */
#include "platform/ads/trial_ads.h"

namespace zarn {

class TrialAds::LoadedAd final : public FullScreenAd {
public:
    // The ad keeps a reference to the network, so it must not outlive it.
    LoadedAd(TrialAds& network, QString adUnit) : network_(network), adUnit_(std::move(adUnit)) {}

    bool CanShow() const override { return fresh_; }
    // The exchange uses the ad up even if showing it fails; a second Show gives Failed.
    Future<AdOutcome> Show() override { return network_.Present(adUnit_, std::exchange(fresh_, false)); }

private:
    TrialAds& network_;
    QString adUnit_;
    bool fresh_ = true;
};

Future<bool> TrialAds::Initialize()
{
    return Future<bool>::Ready(true);
}

Future<std::optional<int>> TrialAds::LoadBanner(const BannerRequest& request)
{
    lastBanner = request;
    const int height = request.size == BannerSize::Full468x60 ? 60 : 50;
    return Fetch().Then(this, [height](bool loaded) { return loaded ? std::optional(height) : std::nullopt; });
}

Future<std::shared_ptr<FullScreenAd>> TrialAds::LoadInterstitial(const QString& adUnit)
{
    return LoadUnit(adUnit);
}

Future<std::shared_ptr<FullScreenAd>> TrialAds::LoadRewarded(const QString& adUnit)
{
    return LoadUnit(adUnit);
}

void TrialAds::Initialize(const QString&, bool, bool consent)
{
    givenConsent = consent;
}

Future<bool> TrialAds::Load(const QString& placement)
{
    return Fetch().Then(this, [this, placement](bool loaded) {
        if (loaded)
            loadedPlacements_.insert(placement);
        return loaded;
    });
}

Future<AdOutcome> TrialAds::Show(const QString& placement)
{
    // erase returns 1 only for a loaded placement, so one load allows one show.
    return Present(placement, loadedPlacements_.erase(placement) > 0);
}

void TrialAds::OnClickClose()
{
    // Taking the outcome out first makes Showing() false before anyone is told, so a listener can
    // open the next ad. A second click finds nothing and returns.
    const auto outcome = std::exchange(outcome_, std::nullopt);
    if (!outcome)
        return;
    // Must be read before Stop, which would make a skipped ad look watched.
    const bool skipped = playback_.Running();
    playback_.Stop();
    emit changed();
    outcome->Resolve(skipped ? AdOutcome::Skipped : AdOutcome::Completed);
}

Future<bool> TrialAds::Fetch()
{
    Future<bool> loaded;
    // failLoads is read when the load starts, so changing it later affects only later loads.
    After(LoadSeconds, [loaded, fails = failLoads] { loaded.Resolve(!fails); });
    return loaded;
}

Future<std::shared_ptr<FullScreenAd>> TrialAds::LoadUnit(const QString& adUnit)
{
    return Fetch().Then(this, [this, adUnit](bool loaded) -> std::shared_ptr<FullScreenAd> {
        return loaded ? std::make_shared<LoadedAd>(*this, adUnit) : nullptr;
    });
}

Future<AdOutcome> TrialAds::Present(const QString& id, bool loaded)
{
    Future<AdOutcome> outcome;
    // An ad requested while another is showing fails and leaves the first one untouched.
    if (!loaded || failShows || Showing()) {
        After(0, [outcome] { outcome.Resolve(AdOutcome::Failed); });
        return outcome;
    }
    shownId = id;
    outcome_ = outcome;
    // Nothing happens when the time ends: the ad stays until it is closed, and then counts as
    // Completed.
    playback_.Start(VideoSeconds, [] {});
    emit changed();
    return outcome;
}

} // namespace zarn
