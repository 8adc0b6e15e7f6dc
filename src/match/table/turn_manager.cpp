/*
 * Turns the phase of the game into a task for the local player (a bid, a card or the take) and
 * sends his move as an event. StartTurn sets the task and the countdown; a button or the end of
 * the time then leads to Act, which ends the task before it sends, so later presses find nothing
 * to do. The player's own bid and card outlast the task, for the table to show, until StartTurn or
 * StopTurn clears them.
 */
#include "match/table/turn_manager.h"

#include "rules/match/asta.h"
#include "rules/match/gioco.h"

namespace zarn {
namespace {

constexpr std::array QuickBids{71, 81, 91, 101, 111, MassimaChiamata};
constexpr int LowestSpokenBid = 61;
constexpr double LastCardSeconds = 1;
/// The hand locks this long before the time is up, so that a late press never races the automatic play.
constexpr double LockSeconds = 0.5;

} // namespace

QString LabelOf(const Partita& partita, Offerta offerta)
{
    return IsOffertaACarte(partita, offerta) ? NameOf(offerta.rank) : QString::number(offerta.punti);
}

// Ends the local turn with its one event. It leaves ownBid_ and ownCard_ alone, because the
// changed signal makes views read them.
template <class Event>
void TurnManager::Act(const Event& event)
{
    task_ = Task::None;
    acting_.reset();
    timer_.Stop();
    lock_.Stop();
    tavolo_.Send(event);
    emit changed();
}

void TurnManager::StartTurn()
{
    StopTurn();
    if (partita_.fase == Fase::Presa) {
        acting_ = GiocataVincente(partita_).seat;
        task_ = acting_ == tavolo_.me ? Task::Take : Task::None;
        // The countdown runs on every client, but OnClickPrendi does nothing unless the local
        // player has the take.
        timer_.Start(tavolo_.core.selection.TimeOutPrendi, [this] { OnClickPrendi(); });
    } else if (partita_.fase == Fase::Asta || partita_.fase == Fase::Gioco) {
        acting_ = partita_.turno;
        if (acting_ != tavolo_.me)
            timer_.Start(tavolo_.TurnTimer(), [] {});
        else if (partita_.fase == Fase::Asta)
            StartBid();
        else
            StartPlay();
    }
    // StartBid may already have passed for the player, which leaves no task and so no sound.
    if (task_ != Task::None)
        tavolo_.core.sounds.Play("turn");
    emit changed();
}

void TurnManager::StopTurn()
{
    timer_.Stop();
    lock_.Stop();
    task_ = Task::None;
    acting_.reset();
    ownBid_.reset();
    ownCard_.reset();
    emit changed();
}

QString TurnManager::ValoreChiamata() const
{
    return Bidding() ? LabelOf(partita_, offerta_) : QString();
}

bool TurnManager::MayRaise() const
{
    return Bidding() && IsOffertaValida(partita_, Stepped(1));
}

bool TurnManager::MayLower() const
{
    return Bidding() && IsOffertaValida(partita_, Stepped(-1));
}

QVariantList TurnManager::PuntiRapidi() const
{
    QVariantList open;
    // With the call at 91, the bids 101 and 111 are still open, but 91 itself is not.
    for (const int punti : QuickBids) {
        if (Bidding() && partita_.variante != VarianteGioco::ChiamaDue && punti > partita_.chiamataAttuale)
            open.append(punti);
    }
    return open;
}

bool TurnManager::Pezzente() const
{
    return Bidding() && IsPezzente(partita_, tavolo_.me);
}

bool TurnManager::Calamano() const
{
    return Playing() && SonoACalamano(partita_, tavolo_.me);
}

void TurnManager::UIButtonChiama()
{
    // A hand for which Pezzente() holds cannot call; it can still pass or declare itself.
    if (!Bidding() || Pezzente())
        return;
    ownBid_ = offerta_;
    SayBid(tavolo_.me, offerta_);
    Act(ChiamoOf(partita_, tavolo_.me, offerta_));
}

void TurnManager::OnClickPassa()
{
    if (!Bidding())
        return;
    // If everyone else has passed, this pass closes the auction, so a different event goes out.
    if (HannoPassatoGliAltri(partita_, tavolo_.me))
        Act(eventi::HannoPassatoTutti{int(tavolo_.me)});
    else
        Act(PassoOf(partita_, tavolo_.me));
}

void TurnManager::OnClickPezzente()
{
    if (Pezzente())
        Act(eventi::Pezzente{int(tavolo_.me)});
}

// The test against CarteGiocabili rejects a slot that may not be played, and Playing() rejects
// presses once the hand is locked.
void TurnManager::OnClickCard(int slot)
{
    if (Playing() && std::ranges::count(CarteGiocabili(partita_, tavolo_.me), DeckSlot(slot)) > 0)
        TiraCarta(DeckSlot(slot));
}

void TurnManager::OnClickCalamano()
{
    if (Calamano())
        Act(eventi::ShowCalamano{int(tavolo_.me)});
}

void TurnManager::OnClickPrendi()
{
    if (Taking())
        Act(eventi::RaccogliCarte{int(tavolo_.me), partita_.ManoAttuale(), ContaPuntiPresi(partita_)});
}

void TurnManager::SayBid(Seat seat, Offerta offerta) const
{
    // In the point auctions 60 gives only the effect, while 61 is spoken.
    const bool spoken = partita_.variante != VarianteGioco::ChiamaDue && offerta.punti >= LowestSpokenBid;
    Say(seat, QString::number(offerta.punti), spoken, "bid");
}

void TurnManager::SayPass(Seat seat) const
{
    Say(seat, "passo", true, "pass");
}

void TurnManager::StartBid()
{
    task_ = Task::Bid;
    offerta_ = MinimaOfferta(partita_);
    // At MassimaChiamata the seat passes at once, unless the player can declare Pezzente and needs
    // the time to do so. The task is set first because both checks depend on Bidding().
    if (partita_.chiamataAttuale == MassimaChiamata && !Pezzente())
        OnClickPassa();
    else
        timer_.Start(tavolo_.TurnTimer(), [this] { OnClickPassa(); });
}

void TurnManager::StartPlay()
{
    task_ = Task::Play;
    // Sent directly and not through Act, since the turn goes on and a card must still be played.
    if (const auto scalata = ChiamataScalata(partita_, tavolo_.me))
        tavolo_.Send(eventi::ScalaChiamata{*scalata});

    // The last card leaves no choice, so it goes after 1 second, with the hand locked at 0.5.
    const double seconds = partita_[tavolo_.me].carte.size() == 1 ? LastCardSeconds : tavolo_.TurnTimer();
    lock_ = LockHandAfter(seconds - LockSeconds);
    // Plays the card worth the fewest points; on a tie, the first in hand order. It calls
    // TiraCarta directly, because the lock has already cleared the task.
    timer_.Start(seconds, [this] {
        TiraCarta(std::ranges::min(tavolo_.MyCards(), {}, [this](DeckSlot slot) { return partita_[slot].Punti(); }));
    });
}

// The step is kept in lock_ so that Act and StopTurn can stop it; left running, it would clear the
// task of a later turn.
Step TurnManager::LockHandAfter(double seconds)
{
    co_await Seconds(seconds);
    task_ = Task::None;
    emit changed();
}

void TurnManager::TiraCarta(DeckSlot slot)
{
    ownCard_ = slot;
    tavolo_.core.sounds.Play("play");
    Act(eventi::TiraCarta{partita_.ManoAttuale(), int(tavolo_.me), int(slot)});
}

Offerta TurnManager::Stepped(int step) const
{
    // An auction by cards moves the rank and keeps the points; the others move the points, so 71
    // becomes 72 or 70.
    if (IsAstaACarte(partita_))
        return {offerta_.punti, CardChiamaDue(int(offerta_.rank) + step)};
    return {offerta_.punti + step, offerta_.rank};
}

void TurnManager::Offer(Offerta offerta)
{
    if (!Bidding() || !IsOffertaValida(partita_, offerta))
        return;
    offerta_ = offerta;
    emit changed();
}

void TurnManager::Say(Seat seat, const QString& word, bool spoken, const QString& effect) const
{
    Core& core = tavolo_.core;
    if (!spoken || !core.player.Preferenze.AstaParlante)
        return core.sounds.Play(effect);
    const bool female = AvatarOf(tavolo_.PlayerAt(seat)).Player.contains(u"Female");
    // For a male avatar in seat 2 who passes, this gives bids/male/2/passo.
    core.platform.audio.Play(QString("bids/%1/%2/%3").arg(female ? "female" : "male").arg(int(seat)).arg(word));
}

} // namespace zarn
