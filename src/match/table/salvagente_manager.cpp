/*
 * Tracks which seats want the game called off, and emits annullaPartita once every seat does or a
 * player with the power to cancel sends his event. A local request or withdrawal changes asked_ at
 * once and sends an event; standing_ changes only in SetStanding, when such an event is handled.
 */
#include "match/table/salvagente_manager.h"

namespace zarn {

SalvagenteManager::SalvagenteManager(ZarnTavolo& tavolo) : Owner(&tavolo), tavolo_(tavolo)
{
    EventStream& stream = tavolo.stream;
    stream.On<eventi::ConfermaSalvagente>(
        1, [this](const RoomEvent& event, const auto& request) { return SetStanding(event, request.IDPLAYER, true); });
    stream.On<eventi::AnnullaSalvagente>(
        1, [this](const RoomEvent& event, const auto& request) { return SetStanding(event, request.IDPLAYER, false); });
    stream.On<eventi::AnnullaPartita>(1, [this](const RoomEvent& event, const auto&) {
        const auto seat = tavolo_.SeatOf(event.sender);
        if (!seat || !PowersOf(tavolo_.PlayerAt(*seat)).Annulla_Partita)
            return false;
        emit annullaPartita();
        return true;
    });
}

void SalvagenteManager::OnCLickSalvagente()
{
    Core& core = tavolo_.core;
    if (!MayAsk())
        return;
    // A player with this power cancels the game outright and spends no request.
    if (core.player.Poteri.Annulla_Partita)
        return core.dialogs.Confirm("Confermi", "Annulla La Partita?", this,
                                    [this] { tavolo_.Send(eventi::AnnullaPartita{}); });

    core.dialogs.Confirm(QString("Salvagente %1/3").arg(countSalvagenti_), "Richiedi Salvagente?", this, [this] {
        asked_ = true;
        // A withdrawal does not give this back: asking, withdrawing and asking again goes from 3
        // to 2 to 1. At 0, Offered() turns both actions off.
        --countSalvagenti_;
        tavolo_.Send(eventi::ConfermaSalvagente{int(tavolo_.me)});
        emit changed();
    });
}

void SalvagenteManager::OnSendAnnullaSalvagente()
{
    if (!MayWithdraw())
        return;
    asked_ = false;
    tavolo_.Send(eventi::AnnullaSalvagente{int(tavolo_.me)});
    emit changed();
}

bool SalvagenteManager::SetStanding(const RoomEvent& event, int idPlayer, bool standing)
{
    const auto seat = Seat(idPlayer);
    // A seat can speak only for itself, and a sender without a seat matches none. A repeated event
    // changes nothing and returns false.
    if (tavolo_.SeatOf(event.sender) != seat || IsAskedBy(seat) == standing)
        return false;
    if (standing)
        standing_.insert(seat);
    else
        standing_.erase(seat);
    emit changed();
    if (standing_.size() == SeatCount)
        emit annullaPartita();
    return true;
}

} // namespace zarn
