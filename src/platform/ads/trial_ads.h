#pragma once

#include "platform/ads/ad_networks.h"
#include "platform/ui/countdown.h"

#include <set>

namespace zarn {

/// Stands in for both ad networks. Its ads say that they are a trial, and cover whatever scene is open.
class TrialAds final : public Owner, public UnitAdNetwork, public PlacementAdNetwork {
    Q_OBJECT
    ZARN_QML_SINGLETON(TrialAds)
    Q_PROPERTY(bool showing READ Showing NOTIFY changed)
    /// Runs until the ad counts as watched.
    Q_PROPERTY(zarn::Countdown* playback READ Playback CONSTANT)

public:
    static constexpr double VideoSeconds = 5;
    static constexpr double LoadSeconds = 0.2;

    explicit TrialAds(Scheduler& scheduler) : Owner(scheduler) {}

    Future<bool> Initialize() override;
    Future<std::optional<int>> LoadBanner(const BannerRequest& request) override;
    Future<std::shared_ptr<FullScreenAd>> LoadInterstitial(const QString& adUnit) override;
    Future<std::shared_ptr<FullScreenAd>> LoadRewarded(const QString& adUnit) override;

    void Initialize(const QString& gameId, bool testMode, bool consent) override;
    Future<bool> Load(const QString& placement) override;
    Future<AdOutcome> Show(const QString& placement) override;

    bool Showing() const { return outcome_.has_value(); }
    Countdown* Playback() { return &playback_; }
    /// Skips the ad while it plays; afterwards, closes it as watched.
    Q_INVOKABLE void OnClickClose();

    // What a test can ask for, and see.
    bool failLoads = false;
    bool failShows = false;
    std::optional<bool> givenConsent;
    /// The ad unit or placement on screen, or last on screen.
    QString shownId;
    std::optional<BannerRequest> lastBanner;

signals:
    void changed();

private:
    class LoadedAd;

    Future<bool> Fetch();
    Future<std::shared_ptr<FullScreenAd>> LoadUnit(const QString& adUnit);
    Future<AdOutcome> Present(const QString& id, bool loaded);

    Countdown playback_{this};
    std::set<QString> loadedPlacements_;
    std::optional<Future<AdOutcome>> outcome_;
};

} // namespace zarn
