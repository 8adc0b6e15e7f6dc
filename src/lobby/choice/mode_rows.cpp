/*
 * Holds what the screens for choosing a mode share: the rows with their table counts, the
 * admission to premium modes and the information popup. All three take the variant from the
 * current selection, which must be set beforehand.
 */
#include "lobby/choice/mode_rows.h"

#include "lobby/stakes/info_posta_manager.h"
#include "lobby/tables/table_rules.h"
#include "shell/account/crea_account_premium_manager.h"

namespace zarn {

std::vector<ModeRow> ModeRows(const Lobby& lobby)
{
    const BriscolaManager& selection = lobby.core.selection;
    std::vector<ModeRow> rows;
    for (const ModalitaModel& mode : lobby.core.title.Modes(selection.Variante)) {
        if (mode.Abilitato && !mode.IsTorneo)
            rows.push_back({mode.Mode(), mode.Premium, mode.Posta.PostaChips});
    }
    for (const auto& [name, room] : lobby.connection.CachedRoomList()) {
        const auto row = std::ranges::find(rows, room.settings.Modalita, &ModeRow::Modalita);
        // Rooms of a mode without a row, or outside the current selection, are left out of the
        // counts.
        if (row == rows.end() || !IsOfSelection(room.settings, selection))
            continue;
        // A full table counts in the total but not among the free ones: three tables with one full
        // give 3 and 2.
        ++row->TavoliCount;
        row->TavoliLiberi += room.info.IsFull() ? 0 : 1;
    }
    return rows;
}

bool ConsentiIngresso(Core& core, const Owner* asker, ModalitaGioco modalita)
{
    const ModalitaModel* mode = core.title.FindMode(core.selection.Variante, modalita);
    // A mode that isn't found is let through, since only a premium mode is held back here.
    if (!mode || !mode->Premium || core.player.Account.Premium())
        return true;
    core.dialogs.Confirm("MODALITA NON DISPONIBILE",
                         "INGRESSO CONSENTITO SOLO UTENTI PREMIUM\n DESIDERI PASSARE AD UN ACCOUNT PREMIUM?", asker,
                         [&core] { core.navigator.Open<CreaAccountPremiumManager>(); });
    // The answer is no even if the player accepts the offer; the mode has to be asked for again.
    return false;
}

void ShowInfoModalita(Core& core, const QString& modalita)
{
    const VarianteGioco variante = core.selection.Variante;
    const ModalitaModel* mode =
        core.title.FindMode(variante, EnumNamed<ModalitaGioco>(modalita).value_or(ModalitaGioco::Null));
    if (!mode)
        return;
    // The popup wants a table, so one is made up from the mode's options, without a room behind
    // it.
    ZarnRoomProperty table{.Variante = variante, .Modalita = mode->Mode(), .Impostazioni = OptionsOf(*mode)};
    // Comes after OptionsOf has filled the options, so this value replaces the one set there.
    table.Impostazioni.StartAsta = 81;
    core.navigator.Open<InfoPostaManager>({table, *mode});
}

} // namespace zarn
