#pragma once

#include "platform/base/future.h"

#include <QSize>

namespace zarn {

enum class AdOutcome {
    /// Nothing was loaded, or the network could not show it.
    Failed,
    Skipped,
    /// Watched to its end: a rewarded video has earned its reward.
    Completed,
};

/// A loaded full-screen ad. It can be shown once.
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    virtual bool CanShow() const = 0;
    /// The outcome arrives when the ad has closed.
    virtual Future<AdOutcome> Show() = 0;
};

enum class BannerSize { Adaptive, Full468x60, Standard320x50 };

struct BannerRequest {
    QString adUnit;
    BannerSize size = BannerSize::Adaptive;
    bool nonPersonalised = false;
};

/// The ad network that is addressed by ad-unit ids.
class UnitAdNetwork {
public:
    virtual ~UnitAdNetwork() = default;

    virtual Future<bool> Initialize() = 0;
    /// Replaces the current banner. The outcome is its height in canvas units, or nothing when it failed to load.
    virtual Future<std::optional<int>> LoadBanner(const BannerRequest& request) = 0;
    /// Null when it failed to load.
    virtual Future<std::shared_ptr<FullScreenAd>> LoadInterstitial(const QString& adUnit) = 0;
    virtual Future<std::shared_ptr<FullScreenAd>> LoadRewarded(const QString& adUnit) = 0;
};

/// The video-ad network, which is addressed by placement names.
class PlacementAdNetwork {
public:
    virtual ~PlacementAdNetwork() = default;

    virtual void Initialize(const QString& gameId, bool testMode, bool consent) = 0;
    virtual Future<bool> Load(const QString& placement) = 0;
    /// Uses up the loaded ad. The outcome arrives when it has closed.
    virtual Future<AdOutcome> Show(const QString& placement) = 0;
};

} // namespace zarn
