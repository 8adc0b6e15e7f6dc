/*
 * Runs the auction on a Partita, from the first bid to the partner call or a repeated deal.
 * ChiamoOf and PassoOf work out a seat's event together with the next player, and the matching
 * Apply recomputes this and refuses an event that disagrees before it changes anything. A seat
 * leaves through its passo flag, while chiamante, chiamataAttuale and the caller's offerta hold
 * the standing bid. GoOnTo then moves the turn or closes the auction.
 */
#include "rules/match/asta.h"

namespace zarn {
namespace {

constexpr int Nobody = -1;

bool IsChiamaDue(const Partita& partita)
{
    return partita.variante == VarianteGioco::ChiamaDue;
}

std::optional<CardChiamaDue> UltimoRank(const Partita& partita)
{
    return partita.chiamante ? std::optional(partita[*partita.chiamante].offerta->rank) : std::nullopt;
}

/// In a direct auction, a bid puts out every other seat that has bid a rank above the two.
bool IsOutbid(const Partita& partita, Seat other)
{
    const std::optional<Offerta>& offerta = partita[other].offerta;
    return IsChiamaDue(partita) && partita.opzioni.AstaDiretta && offerta && offerta->rank != CardChiamaDue::DUE;
}

/// The other seats that have not passed, in the order of their turns.
std::vector<Seat> Rivals(const Partita& partita, Seat seat)
{
    std::vector<Seat> rivals;
    for (int steps = 1; steps < SeatCount; ++steps) {
        if (!partita[NextSeat(seat, steps)].passo)
            rivals.push_back(NextSeat(seat, steps));
    }
    return rivals;
}

bool IsOwnTurn(const Partita& partita, Seat from, int idPlayer)
{
    return idPlayer == int(from) && partita.IsTurnOf(from, Fase::Asta);
}

/// Giro Morto plays its first trick before the partner is called.
void GoOnTo(Partita& partita, int nextPlayer)
{
    // Nobody may be passed only once there is a chiamante, because the lines below dereference it.
    if (nextPlayer != Nobody) {
        partita.turno = Seat(nextPlayer);
        return;
    }
    partita[*partita.chiamante].ruolo = TipoGiocatore::Chiamante;
    partita.fase = Fase::Compagno;
    partita.turno = *partita.chiamante;
    // StartMano overwrites the phase and turn set above, so the call waits until the first trick
    // is full.
    if (partita.variante == VarianteGioco::GiroMorto)
        partita.StartMano(NextSeat(partita.dealer));
}

} // namespace

bool IsAstaACarte(const Partita& partita)
{
    // Before the first bid the rank is empty, which also differs from the two, so the auction
    // opens with ranks.
    return IsChiamaDue(partita) && UltimoRank(partita) != CardChiamaDue::DUE;
}

bool IsOffertaACarte(const Partita& partita, Offerta offerta)
{
    return IsChiamaDue(partita) && offerta.punti == partita.opzioni.StartAsta + 1;
}

Offerta MinimaOfferta(const Partita& partita)
{
    const auto rank = UltimoRank(partita);
    // A weaker rank has a higher number, so the next bid is one number up while the points stay at
    // StartAsta + 1. After the two, the points climb: with StartAsta at 60 the ranks are bid at
    // 61, and the next bid is at least 62.
    if (IsAstaACarte(partita))
        return {partita.opzioni.StartAsta + 1, rank ? CardChiamaDue(int(*rank) + 1) : CardChiamaDue::ASSO};
    return {partita.chiamataAttuale + 1, IsChiamaDue(partita) ? CardChiamaDue::DUE : CardChiamaDue::ASSO};
}

bool IsOffertaValida(const Partita& partita, Offerta offerta)
{
    const Offerta minima = MinimaOfferta(partita);
    if (IsAstaACarte(partita))
        return offerta.punti == minima.punti && offerta.rank >= minima.rank && offerta.rank <= CardChiamaDue::DUE;
    return offerta.rank == minima.rank && offerta.punti >= minima.punti && offerta.punti <= MassimaChiamata;
}

bool IsPezzente(const Partita& partita, Seat seat)
{
    return PuntiOf(partita.CarteDi(seat)) == 0;
}

bool HannoPassatoGliAltri(const Partita& partita, Seat seat)
{
    return Rivals(partita, seat).empty();
}

eventi::Chiamo ChiamoOf(const Partita& partita, Seat seat, Offerta offerta)
{
    std::vector<Seat> rivals = Rivals(partita, seat);
    std::erase_if(rivals, std::bind_front(IsOutbid, std::cref(partita)));
    return {int(seat), offerta.punti, int(offerta.rank), rivals.empty() ? Nobody : int(rivals.front())};
}

eventi::Passo PassoOf(const Partita& partita, Seat seat)
{
    const std::vector<Seat> rivals = Rivals(partita, seat);
    // One rival left beside a standing bid is the bidder himself, so this pass ends the auction.
    // Without a bid the last rival still gets his turn.
    const bool terminata = rivals.size() == 1 && partita.chiamante;
    return {int(seat), terminata || rivals.empty() ? Nobody : int(rivals.front()), terminata};
}

bool Apply(Partita& partita, Seat from, const eventi::Chiamo& event)
{
    const Offerta offerta{event.PUNTI, CardChiamaDue(event.INDICECARTA)};
    // A hand without points may pass but not bid.
    if (!IsOwnTurn(partita, from, event.IDPLAYER) || IsPezzente(partita, from) || !IsOffertaValida(partita, offerta) ||
        event.NEXTPLAYER != ChiamoOf(partita, from, offerta).NEXTPLAYER)
        return false;
    // This is the test by which ChiamoOf chose the next player; with another one the turn could
    // reach a seat that is out.
    for (const Seat rival : Rivals(partita, from))
        partita[rival].passo = IsOutbid(partita, rival);
    partita[from].offerta = offerta;
    partita.chiamante = from;
    partita.chiamataAttuale = offerta.punti;
    GoOnTo(partita, event.NEXTPLAYER);
    return true;
}

bool Apply(Partita& partita, Seat from, const eventi::Passo& event)
{
    const eventi::Passo expected = PassoOf(partita, from);
    // The last seat left without a bid sends HannoPassatoTutti instead.
    if (!IsOwnTurn(partita, from, event.IDPLAYER) || HannoPassatoGliAltri(partita, from) ||
        event.NEXTPLAYER != expected.NEXTPLAYER || event.TERMINATA != expected.TERMINATA)
        return false;
    partita[from].passo = true;
    GoOnTo(partita, event.NEXTPLAYER);
    return true;
}

bool Apply(Partita& partita, Seat from, const eventi::HannoPassatoTutti& event)
{
    if (!IsOwnTurn(partita, from, event.IDPLAYER) || !HannoPassatoGliAltri(partita, from))
        return false;
    partita[from].passo = true;
    partita.fase = Fase::Ridistribuzione;
    return true;
}

bool Apply(Partita& partita, Seat from, const eventi::Pezzente& event)
{
    if (!IsOwnTurn(partita, from, event.IDPLAYER) || !IsPezzente(partita, from))
        return false;
    partita.fase = Fase::Ridistribuzione;
    return true;
}

} // namespace zarn
