/*
 * Fills the objectives popup from the player data, and reloads the counts when the menu counter
 * starts and when the server time changes.
 */
#include "economy/objectives/objective_screens.h"

namespace zarn {

ObbiettiviGiornalieriManager::ObbiettiviGiornalieriManager(Core& core) : Screen(core.navigator)
{
    const auto fill = [this, &core] { items_.Assign(core.player.Obbiettivi); };
    Listen(core.player, &PlayerData::changed, fill);
    // The listener runs only on the next change, so the rows that exist already are filled in
    // here.
    fill();
}

ObbiettivoRaggiuntoManager::ObbiettivoRaggiuntoManager(Core& core, const Arguments& arguments)
    : Screen(core.navigator), obbiettivo_(ToVariant(arguments.obbiettivo))
{}

ObbiettiviCountManager::ObbiettiviCountManager(Core& core, DailyObjectives& objectives)
    : Screen(core.navigator), core_(core), objectives_(objectives)
{}

void ObbiettiviCountManager::Start()
{
    Listen(objectives_, &DailyObjectives::changed, [this] { emit changed(); });
    // After a sign-in the server's date arrives when the menu is already open.
    Listen(core_.serverTime, &DataManager::changed, [this] { objectives_.Load(); });
    objectives_.Load();
}

} // namespace zarn
