// The events of the two-player game: who may send each, what its payload must hold, and what it does.

#include "duel/table/briscola_match_manager.h"

namespace zarn {

// The fold over the comma operator registers one handler for each listed event type, in order and
// with the same pause.
template <class... Events>
void BriscolaMatchManager::Handle(double pauseSeconds)
{
    // The lambda is generic so that the payload's type picks the Apply overload at compile time.
    // An event added to a Handle list without its overload does not compile.
    const auto apply = [this](const RoomEvent& event, const auto& payload) { return Apply(event, payload); };
    (stream_->On<Events>(pauseSeconds, apply), ...);
}

void BriscolaMatchManager::OpenStream()
{
    // This replaces the stream of the leg before, so the connection and the handlers below have to
    // be set up again for each leg.
    stream_ = std::make_unique<EventStream>(this, rooms_, core_.platform.device);
    connect(stream_.get(), &EventStream::applied, this, &BriscolaMatchManager::applied);
    Handle<eventi::GiocatorePronto, eventi::EndDividiCarte>(0);
    Handle<eventi::NextPlayer>(2);
    Handle<eventi::NuovaPartita, eventi::StartVariante, eventi::TiraCarta, eventi::RaccogliCarte,
           eventi::ConfermaSalvagente, eventi::AnnullaSalvagente, eventi::Forfait, eventi::AnnullaPartita,
           eventi::MessaggioPrivato, eventi::BannaGiocatore>(1);
}

bool BriscolaMatchManager::Apply(const RoomEvent& event, const eventi::NuovaPartita& payload)
{
    // The match judges the deal first. If it gives none back, the table and the player's
    // properties stay as they were.
    std::optional<BriscolaDeal> deal = match_.NuovaPartita(payload, event.fromMaster);
    if (!deal)
        return false;
    tavolo_.NuovaPartita(std::move(*deal));
    // Lead deals when both players show InGame, and BothGoOn reads it as the other having opened
    // the next leg. The flag is lowered once the deal is in, so that it cannot speak for a leg not
    // yet opened.
    rooms_.SetPlayerProperties({{PlayerKey::InGame, false}});
    return true;
}

bool BriscolaMatchManager::Apply(const RoomEvent& event, const eventi::EndDividiCarte&)
{
    const std::optional<Seat> seat = SeatOf(event.sender);
    if (!seat || !match_.EndDividiCarte(*seat))
        return false;
    // This may be the second of the two confirmations, after which the master sends StartVariante.
    // On the other client Lead returns at once.
    Lead();
    return true;
}

bool BriscolaMatchManager::Apply(const RoomEvent& event, const eventi::StartVariante&)
{
    // The play opens only once the whole deal has been shown here too.
    const std::optional<Seat> master = SeatOf(event.sender);
    if (!master || !tavolo_.DealShown())
        return false;
    const FeeStep step = match_.StartVariante(*master, event.fromMaster);
    if (step == FeeStep::Refused)
        return false;
    tavolo_.StartPrimaMano();
    duel_.economy.interstitial.RequestInterstitial();
    if (step == FeeStep::TakesEntry)
        entry_.Versa(Ref());
    // Set whether or not this step took the entry. OnOpponentGone hands the leaver's flag to the
    // match, which uses it to decide how his departure ends things.
    rooms_.SetPlayerProperties({{PlayerKey::Cauzione, true}});
    return true;
}

bool BriscolaMatchManager::Apply(const RoomEvent& event, const eventi::TiraCarta& payload)
{
    const Seat seat = Seat(payload.IDPLAYER);
    // The seat in the payload must be the sender's own: seat 0 sending IDPLAYER 1 is refused, and
    // so is an actor with no seat. The check comes first, so the table never sees a number that
    // matches no seat.
    return IsFrom(event, seat) && tavolo_.OnTiraCarta(payload.NUMEROMANO, seat, DeckSlot(payload.INDICEPOSIZIONEMAZZO));
}

bool BriscolaMatchManager::Apply(const RoomEvent& event, const eventi::RaccogliCarte& payload)
{
    const Seat seat = Seat(payload.IDPRENDE);
    return IsFrom(event, seat) && tavolo_.Prendi(seat, payload.MANO, payload.PUNTI);
}

bool BriscolaMatchManager::Apply(const RoomEvent& event, const eventi::ConfermaSalvagente& payload)
{
    return SetSalvagente(event, Seat(payload.IDPLAYER), true);
}

bool BriscolaMatchManager::Apply(const RoomEvent& event, const eventi::AnnullaSalvagente& payload)
{
    return SetSalvagente(event, Seat(payload.IDPLAYER), false);
}

bool BriscolaMatchManager::Apply(const RoomEvent& event, const eventi::Forfait& payload)
{
    const Seat seat = Seat(payload.IDPLAYER);
    if (!IsFrom(event, seat))
        return false;
    // Bringing a last take to its end emits finished, so the leg's points can be counted before
    // the match judges the forfeit.
    CatchUp();
    if (!match_.Forfait(seat))
        return false;
    ShowFinePartita(true);
    return true;
}

bool BriscolaMatchManager::Apply(const RoomEvent& event, const eventi::AnnullaPartita&)
{
    if (!SenderHolds(event, &PoteriPlayer::Annulla_Partita))
        return false;
    CatchUp();
    // The match may still refuse the cancellation. Only when it accepts does this class's own
    // AnnullaPartita stop the table, reopen the room and refund the entry.
    if (!match_.AnnullaPartita(true))
        return false;
    AnnullaPartita();
    return true;
}

bool BriscolaMatchManager::Apply(const RoomEvent& event, const eventi::MessaggioPrivato& payload)
{
    if (!SenderHolds(event, &PoteriPlayer::Messaggio_Privato))
        return false;
    if (Seat(payload.IDPLAYER) == myId_)
        core_.dialogs.PrivateMessage(payload.MITTENTE, payload.MESSAGE, 15);
    // The event takes effect on both clients, though only the one addressed shows the message.
    return true;
}

bool BriscolaMatchManager::Apply(const RoomEvent& event, const eventi::BannaGiocatore& payload)
{
    if (!SenderHolds(event, &PoteriPlayer::Banna_Giocatore))
        return false;
    if (Seat(payload.IDPLAYER) == myId_) {
        core_.player.Profilo.Bannato = true;
        core_.dialogs.Toast("Il Tuo Account sarà Sospeso Temporaneamente", 3);
    }
    return true;
}

bool BriscolaMatchManager::SetSalvagente(const RoomEvent& event, Seat seat, bool standing)
{
    if (!IsFrom(event, seat))
        return false;
    CatchUp();
    if (!match_.SetSalvagente(seat, standing))
        return false;
    emit changed();
    // The match decides whether this change ends it. Only a Refund ending closes the table here;
    // otherwise play goes on with the new state shown.
    if (match_.Ending() == DuelEnding::Refund)
        AnnullaPartita();
    return true;
}

bool BriscolaMatchManager::SenderHolds(const RoomEvent& event, bool PoteriPlayer::*power) const
{
    const std::optional<Seat> seat = SeatOf(event.sender);
    // The powers are read from the players as they sat down. An actor without a seat stops at the
    // first test, before the empty optional would be used as an index.
    return seat && PowersOf(players_[*seat]).*power;
}

/// A leg whose last trick has been taken is brought to its end before anything that could cut the match short, so that
/// both clients and the room answer alike however the animations stand.
void BriscolaMatchManager::CatchUp()
{
    // A take in the middle of a leg is left to its animation.
    if (tavolo_.IsEnding())
        tavolo_.CatchUp();
}

} // namespace zarn
