/*
 * Declares the popup that trades a watched video for gems, and the menu button that opens it.
 */
#pragma once

#include "economy/ads/rewarded_video.h"
#include "economy/economy.h"

namespace zarn {

/// Gems for a watched video. The two ad networks take turns.
class FreeCoinManager : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(int gemme READ Gemme CONSTANT)
    Q_PROPERTY(Phase phase MEMBER phase_ NOTIFY changed)

public:
    static constexpr char Path[] = "VideoGemme";
    // A request goes from Offered through Waiting to Loaded, or back to Offered without a video.
    // Showing passes through Waiting again and ends in Skipped or Offered.
    enum Phase { Offered, Waiting, Loaded, Skipped };
    Q_ENUM(Phase)

    explicit FreeCoinManager(Economy& economy);

    int Gemme() const { return core_.title.Impostazioni.FreeGemme.Gemme; }

    Q_INVOKABLE void OnRichiediButton();
    Q_INVOKABLE void OnclickButton();

private:
    void Enter(Phase phase);

    Core& core_;
    RewardedVideo video_;
    Phase phase_ = Offered;
    int idNetwork_ = 1;
};

// Takes its amount and its visibility from the configuration when it is constructed.
class FreeGemmeButton : public Screen {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(int amount MEMBER amount_ CONSTANT)

public:
    explicit FreeGemmeButton(Core& core);

    Q_INVOKABLE void OnClick() { navigator.Open<FreeCoinManager>(); }

private:
    int amount_;
};

} // namespace zarn
