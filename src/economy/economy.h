/*
 * Bundles the core, the shell and the ad networks with the managers built on them, so that a
 * screen can take them as one object.
 */
#pragma once

#include "economy/ads/advertising.h"
#include "economy/objectives/daily_objectives.h"
#include "economy/prizes/rewards_box.h"
#include "economy/shop/my_iap_manager.h"
#include "economy/solitaire/solitaire_deals.h"
#include "economy/wheel/fortune_wheel_manager.h"
#include "shell/shell.h"

namespace zarn {

/// The long-lived objects of the shop, the prizes, the mini-games and the advertising.
struct Economy {
    Economy(Core& core, Shell& shell, UnitAdNetwork& unitAds, PlacementAdNetwork& placementAds, Store& store);

    Core& core;
    Shell& shell;
    UnitAdNetwork& unitAds;
    PlacementAdNetwork& placementAds;

    BannerManager banner;
    EndGameInterstial interstitial;
    DailyObjectives objectives;
    RewardsBox rewards;
    MyIAPManager purchases;
    FortuneWheelManager spins;
    // This initialiser reads the member core, so it has to stay declared below that reference.
    SolitaireDeals solitaireDeals{core};
};

} // namespace zarn
