#pragma once

#include "economy/economy.h"

namespace zarn {

/// The scene between the consent and the sign-in, which starts both ad networks.
class PubblicitaManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER

public:
    explicit PubblicitaManager(Economy& economy) : Screen(economy.core.navigator), economy_(economy) {}

protected:
    void Start() override;

private:
    Economy& economy_;
};

/// The strip along a screen's bottom edge that its content leaves to the banner.
class BannerAdapter : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(int bannerHeight READ BannerHeight NOTIFY changed)
    Q_PROPERTY(bool loaded READ Loaded NOTIFY changed)

public:
    BannerAdapter(Navigator& navigator, BannerManager& banner);

    int BannerHeight() const { return banner_.BannerHeight(); }
    bool Loaded() const { return banner_.Loaded(); }

private:
    BannerManager& banner_;
};

} // namespace zarn
