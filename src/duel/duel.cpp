/*
 * Registers the screens of the two-player game with the navigator and ties each to the long-lived
 * objects it needs. Scenes are opened by the names given here, so a change of "TavoliBriscola"
 * must also reach the LoadScene calls that use it.
 */
#include "duel/duel.h"

#include "duel/lobby/briscola_crea_tavolo_manager.h"
#include "duel/lobby/briscola_main_button.h"
#include "duel/lobby/briscola_tavoli_manager.h"
#include "duel/results/briscola_notices.h"
#include "duel/table/briscola_match_manager.h"
#include "shell/menu/main_menu_manager.h"

namespace zarn {

Duel::Duel(Core& core, Cards& cards, Economy& economy, Lobby& lobby, Community& community)
    : core(core), cards(cards), economy(economy), lobby(lobby), community(community)
{
    ScreenCatalog screens(core.navigator, "Duel");
    screens.AddWidget<BriscolaMainButton>(MenuSlot::Briscola, 0, "BriscolaTile", lobby);
    screens.AddScene<BriscolaTavoliManager>("TavoliBriscola", "BriscolaTablesScene", lobby);
    screens.AddPopup<BriscolaCreaTavoloManager>("BriscolaCreateTablePopup", lobby);
    // The match screen gets the Duel itself, so this object must stay at its address for as long
    // as the screen can be opened.
    screens.AddScene<BriscolaMatchManager>("Briscola", "BriscolaScene", *this);
    screens.AddPopup<EndMatchBriscola>("BriscolaEndPopup", lobby);
    screens.AddPopup<BriscolaRimborsoManager>("BriscolaRefundPopup", core.navigator);
    screens.AddPopup<AbbandonoBriscolaManager>("BriscolaAbandonmentPopup", lobby);
}

} // namespace zarn
