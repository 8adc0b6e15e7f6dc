#pragma once

#include "economy/ads/advertising.h"
#include "economy/objectives/daily_objectives.h"
#include "shell/shell.h"

namespace zarn {

/// The long-lived objects of the shop, the prizes, the mini-games and the advertising.
struct Economy {
    Economy(Core& core, Shell& shell, UnitAdNetwork& unitAds, PlacementAdNetwork& placementAds);

    Core& core;
    Shell& shell;
    UnitAdNetwork& unitAds;
    PlacementAdNetwork& placementAds;

    BannerManager banner;
    EndGameInterstial interstitial;
    DailyObjectives objectives;
};

} // namespace zarn
