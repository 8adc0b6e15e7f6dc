/*
 * Takes the player from the menu tile to the list of two-player tables. OnClick records the choice
 * and connects; the scene changes only when the lobby has been joined.
 */
#include "duel/lobby/briscola_main_button.h"

namespace zarn {

void BriscolaMainButton::Start()
{
    Listen(lobby_.rooms, &RoomClient::Disconnected, [this] { SetBusy(false); });
    Listen(lobby_.rooms, &RoomClient::JoinedLobby, [this] {
        SetBusy(false);
        // The selection may have moved to another variant by the time the lobby is joined; then
        // this tile must not change the scene.
        if (lobby_.core.selection.Variante == VarianteGioco::Briscola)
            navigator.LoadScene("TavoliBriscola");
    });
}

void BriscolaMainButton::OnClick()
{
    BriscolaManager& selection = lobby_.core.selection;
    selection.IsTorneo = false;
    selection.Variante = VarianteGioco::Briscola;
    selection.TipoTavolo = EnumSessione::Null;
    lobby_.core.sounds.PlayIn();
    SetBusy(true);
    lobby_.connection.ConnectTo(VarianteGioco::Briscola);
}

} // namespace zarn
