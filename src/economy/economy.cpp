/*
 * Builds the long-lived economy objects and registers the scenes, menu widgets and popups that
 * work on them. Registration happens in the constructor's body, when the members already exist and
 * can be handed on. Some screens get the whole Economy, others just the core or single members.
 * Two listeners on the shell's menuOpened signal tie the shop's items and the daily prize to the
 * opening of the menu.
 */
#include "economy/economy.h"

#include "economy/ads/ad_screens.h"
#include "economy/objectives/objective_screens.h"
#include "economy/prizes/free_coin_manager.h"
#include "economy/prizes/ricompense_app_manager.h"
#include "economy/shop/conversions.h"
#include "economy/shop/shop_screens.h"
#include "economy/solitaire/game_manager.h"
#include "economy/solitaire/risultato_solitario_manager.h"
#include "economy/wheel/premio_giornaliero_manager.h"
#include "economy/wheel/ruota_della_fortuna.h"
#include "economy/wheel/win_banners.h"
#include "platform/store/trial_store.h"
#include "shell/menu/main_menu_manager.h"

namespace zarn {

// Members are initialised in the order in which the struct declares them, not in the order of this
// list. Inside the initialisers and the body, names such as core and unitAds mean the parameters,
// which hide the members.
Economy::Economy(Core& core, Shell& shell, UnitAdNetwork& unitAds, PlacementAdNetwork& placementAds, Store& store)
    : core(core), shell(shell), unitAds(unitAds), placementAds(placementAds), banner(core, unitAds),
      interstitial(core, unitAds, placementAds), objectives(core), rewards(core), purchases(core, store), spins(core)
{
    ScreenCatalog screens(core.navigator, "Economy");

    screens.AddScene<PubblicitaManager>("Pubblicita", "AdStartScene", *this);
    screens.AddWidget<BannerAdapter>(MenuSlot::Banner, 0, "TrialBanner", core.navigator, banner);

    screens.AddWidget<MainShopButton>(MenuSlot::Toolbar, 10, "ShopMenuButton", core);
    screens.AddPopup<ShopManager>("ShopPopup", core, purchases);
    screens.AddPopup<TrialPurchaseSheet>("TrialPurchasePopup", core.navigator);
    screens.AddPopup<RingraziamnetoManager>("ThanksPopup", core);
    // Both conversion controllers are registered with the same "ConversionPopup" view; the
    // controller type tells them apart.
    screens.AddPopup<ConvertiChipsManager>("ConversionPopup", core);
    screens.AddPopup<AddChipsManager>("ConversionPopup", core);
    purchases.Listen(shell, &Shell::menuOpened, &MyIAPManager::RefreshIAPItems);

    screens.AddWidget<FreeGemmeButton>(MenuSlot::Toolbar, 20, "FreeGemsButton", core);
    screens.AddPopup<FreeCoinManager>("FreeGemsPopup", *this);
    screens.AddWidget<RicompenseButtonManager>(MenuSlot::Toolbar, 30, "RewardsButton", core.navigator, rewards);
    screens.AddPopup<RicompenseAppManager>("RewardsPopup", *this);

    screens.AddWidget<RuotaButton>(MenuSlot::Tiles, 30, "WheelTile", core);
    screens.AddScene<RuotaDellaFortuna>(RuotaDellaFortuna::Name, "FortuneWheelScene", core, spins);
    screens.AddPopup<VincitoriRuotaManager>("WinnersPopup", core);
    screens.AddPopup<FloatChipManager>("WinPopup", core);
    screens.AddPopup<WinJackpotManager>("JackpotPopup", core);
    screens.AddPopup<PremioGiornalieroManager>("DailyPrizePopup", *this);
    // The capture refers to the caller's Core and not to the parameter's own lifetime, so it stays
    // valid after the constructor returns for as long as that Core lives.
    shell.Listen(shell, &Shell::menuOpened, [&core] { PremioGiornalieroManager::Check(core); });

    screens.AddWidget<ObbiettiviCountManager>(MenuSlot::Toolbar, 40, "ObjectivesButton", core, objectives);
    screens.AddPopup<ObbiettiviGiornalieriManager>("ObjectivesPopup", core);
    screens.AddPopup<ObbiettivoRaggiuntoManager>("ObjectiveReachedPopup", core);

    screens.AddWidget<SolitarioButton>(MenuSlot::Tiles, 40, "SolitaireTile", core);
    screens.AddScene<GameManager>(GameManager::Name, "SolitaireScene", *this);
    screens.AddPopup<RisultatoSolitarioManager>("SolitaireResultPopup", *this);
}

} // namespace zarn
