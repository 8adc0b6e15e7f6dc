#include "economy/economy.h"

#include "economy/ads/ad_screens.h"
#include "economy/objectives/objective_screens.h"
#include "shell/menu/main_menu_manager.h"

namespace zarn {

Economy::Economy(Core& core, Shell& shell, UnitAdNetwork& unitAds, PlacementAdNetwork& placementAds)
    : core(core), shell(shell), unitAds(unitAds), placementAds(placementAds), banner(core, unitAds),
      interstitial(core, unitAds, placementAds), objectives(core)
{
    ScreenCatalog screens(core.navigator, "Economy");

    screens.AddScene<PubblicitaManager>("Pubblicita", "AdStartScene", *this);
    screens.AddWidget<BannerAdapter>(MenuSlot::Banner, 0, "TrialBanner", core.navigator, banner);

    screens.AddWidget<ObbiettiviCountManager>(MenuSlot::Toolbar, 40, "ObjectivesButton", core, objectives);
    screens.AddPopup<ObbiettiviGiornalieriManager>("ObjectivesPopup", core);
    screens.AddPopup<ObbiettivoRaggiuntoManager>("ObjectiveReachedPopup", core);
}

} // namespace zarn
