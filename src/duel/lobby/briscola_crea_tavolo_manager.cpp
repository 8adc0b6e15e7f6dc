/*
 * Turns the choices on the creation panel into table options and asks the connection to create the
 * table. The options start from the mode's own, the panel's choices and the fixed two-player rules
 * are laid over them, and only then is the entry fee checked.
 */
#include "duel/lobby/briscola_crea_tavolo_manager.h"

#include "lobby/tables/table_rules.h"
#include "rules/duel/briscola_deal.h"

namespace zarn {

BriscolaCreaTavoloManager::BriscolaCreaTavoloManager(Lobby& lobby, Arguments arguments)
    : TableCreation(lobby, std::move(arguments.mode)), MostraPunti(mode.PuntiVisibili)
{}

void BriscolaCreaTavoloManager::CreaTavolo(const QString& password, bool soloAmici)
{
    Core& core = lobby.core;
    core.sounds.PlayIn();

    OpzioniTavoloModel options = OptionsOf(mode);
    options.Mani = BriscolaDeal::Mani;
    // The options carry only a mark that the table is locked; the password itself goes separately
    // to CreateTavolo.
    options.Password = password.isEmpty() ? "" : TablePasswordMark;
    options.MostraPunti = MostraPunti;
    options.SoloAmici = soloAmici;
    options.PlayFabIdAmico = core.player.Id();
    options.Veloce = Veloce;
    options.IsScoperta = !CarteCoperte;
    options.Nascosto = TavoloNascosto;
    options.ConsentiEspulsione = false;
    options.BlackList = false;
    // A second click during a creation stops here, before the selection is changed.
    if (Busy() || !core.currencies.GemmeoChipsSufficienti(options.IngressoGemme, options.IngressoChips))
        return;

    core.selection.Modalita = mode.Mode();
    const ZarnRoomProperty table{core.selection.TipoTavolo, VarianteGioco::Briscola, mode.Mode(), options};
    SetBusy(lobby.connection.CreateTavolo(table, password));
}

} // namespace zarn
