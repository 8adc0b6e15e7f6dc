/*
 * Carries out the choices of the result panel: playing on is written to the player's room
 * properties, leaving goes through a confirmation and then back to the table list.
 */
#include "duel/results/end_match_briscola.h"

namespace zarn {

void LeaveBriscolaTable(Lobby& lobby)
{
    lobby.rooms.LeaveRoom();
    lobby.core.navigator.LoadScene("TavoliBriscola");
}

void AskToLeaveBriscolaTable(Lobby& lobby, const Owner* asker)
{
    lobby.core.dialogs.Confirm("USCITA", "Confermi Uscita dal Tavolo?", asker, [&lobby] { LeaveBriscolaTable(lobby); });
}

EndMatchBriscola::EndMatchBriscola(Lobby& lobby, Arguments arguments)
    : Screen(lobby.core.navigator), lobby_(lobby), arguments_(std::move(arguments))
{}

void EndMatchBriscola::OnClickContinua()
{
    // Both marks go out in one call. Continua() reads the room's property and not a member, so the
    // signal makes the view read it again.
    lobby_.rooms.SetPlayerProperties({{PlayerKey::Continua, true}, {PlayerKey::IsUscito, false}});
    emit changed();
}

void EndMatchBriscola::OnClickNuovaPartita()
{
    const OpzioniTavoloModel& options = arguments_.options;
    // A new match costs the entry again, so a player who cannot pay is asked to leave instead.
    // OnClickContinua has no such check.
    if (lobby_.core.currencies.GemmeoChipsSufficienti(options.IngressoGemme, options.IngressoChips))
        OnClickContinua();
    else
        OnClickEsci();
}

} // namespace zarn
