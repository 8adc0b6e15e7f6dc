/*
 * Runs one client's view of a leg: it deals, times the turns, lays cards and takes tricks on a
 * shared deal, and reports each step by signal. A local play is laid at once and emitted as
 * played; OnTiraCarta then confirms it when its event arrives, and lays the opponent's card in the
 * same place. After two confirmed plays the taker's client emits took, and Prendi starts the take,
 * whose animation draws new cards and leads to NextMano, until the deal is over and finished is
 * emitted. Inizializza must come before NuovaPartita, and StartPrimaMano after the deal.
 */
#include "duel/table/briscola_tavolo.h"

#include "core/core.h"

namespace zarn {
namespace {

/// How long a card is in the air.
constexpr double FlightSeconds = 0.5;
/// A player's last card leaves him no choice.
constexpr double LastCardSeconds = 1;

/// Where the view shows one card.
struct BriscolaCardPlace {
    int Id = 1;
    /// "stock", "briscola", "hand", "trick" or "pile".
    QString Place = "stock";
    bool Mine = false;
    /// Its position among the `Count` cards of that place.
    int Index = 0;
    int Count = 0;
    bool FaceUp = false;
    bool Playable = false;
    bool Winning = false;
};
BOOST_DESCRIBE_STRUCT(BriscolaCardPlace, (), (Id, Place, Mine, Index, Count, FaceUp, Playable, Winning))

} // namespace

BriscolaTavolo::BriscolaTavolo(Owner* parent, Core& core, const BriscolaMatch& match, Seat myId, bool scoperta)
    : Owner(parent), core_(core), match_(match), myId_(myId), scoperta_(scoperta)
{}

QVariant BriscolaTavolo::Cards() const
{
    // One entry for each slot of the deck, in slot order. All start in the stock, and the groups
    // below overwrite the slots they hold.
    std::vector<BriscolaCardPlace> cards(CarteNelMazzo);
    for (int slot = 0; slot < CarteNelMazzo; ++slot) {
        cards[slot] = {.Id = deal_ ? deal_->At(DeckSlot(slot)).Id() : 1,
                       .Index = slot,
                       .Count = NumeroCarte(),
                       .FaceUp = deal_ && scoperta_};
    }
    if (!deal_)
        return ToVariant(cards);

    const auto put = [&](const BriscolaDeal::Slots& group, std::size_t index, BriscolaCardPlace place) {
        place.Id = deal_->At(group[index]).Id();
        place.Index = int(index);
        place.Count = int(group.size());
        // The entry is found by slot, not by position in the group: slot 7 as the second of three
        // cards in hand fills cards[7] with Index 1 and Count 3.
        cards[std::size_t(group[index])] = std::move(place);
    };
    // Placed before the hands, trick and piles, so that once this card has moved to one of them
    // the later entry replaces this one.
    if (briscolaTurned_)
        put({BriscolaDeal::BriscolaSlot}, 0, {.Place = "briscola", .FaceUp = true});
    for (const Seat seat : BothSeats) {
        const bool mine = seat == myId_;
        for (std::size_t i = 0; i < deal_->Hand(seat).size(); ++i) {
            put(deal_->Hand(seat), i,
                {.Place = "hand", .Mine = mine, .FaceUp = mine || scoperta_, .Playable = mine && cardsEnabled_});
        }
        for (std::size_t i = 0; i < deal_->Pile(seat).size(); ++i)
            put(deal_->Pile(seat), i, {.Place = "pile", .Mine = mine});
    }
    const BriscolaDeal::Slots& trick = deal_->Trick();
    for (std::size_t i = 0; i < trick.size(); ++i) {
        const Seat seat = deal_->PlayerAt(i);
        // A lone card is not marked, since the trick is decided only by its second card.
        const bool winning = trick.size() == 2 && seat == deal_->GiocatoreChePrende();
        put(trick, i, {.Place = "trick", .Mine = seat == myId_, .FaceUp = true, .Winning = winning});
    }
    return ToVariant(cards);
}

void BriscolaTavolo::Inizializza(const BySeat<int>& punti)
{
    // The animations and timers use deal_, so they must stop before it is emptied.
    StopGame();
    deal_.reset();
    punti_ = punti;
    manoAttuale_ = -1;
    countPlayerEndTurno_ = 0;
    briscolaTurned_ = false;
    ammazzata_ = false;
    emit changed();
}

void BriscolaTavolo::StopGame()
{
    // The deal itself is kept, so the cards stay on view after the game has stopped.
    dealing_.Stop();
    crash_.Stop();
    taking_.Stop();
    prendiTimer_.Stop();
    StopTurn();
    emit changed();
}

void BriscolaTavolo::NuovaPartita(BriscolaDeal deal)
{
    deal_.emplace(std::move(deal));
    dealing_ = DividiCarte();
}

void BriscolaTavolo::StartPrimaMano()
{
    core_.selection.GameState = GameTurnState::PlayGame;
    // sortIndex_ is not reset between legs, so the order the player chose holds for the new hand
    // too.
    deal_->OrderCards(myId_, sortIndex_);
    NextMano();
}

bool BriscolaTavolo::OnTiraCarta(int mano, Seat seat, DeckSlot slot)
{
    if (!IsPlaying() || mano != deal_->ManoAttuale())
        return false;
    CatchUp();
    const BriscolaDeal::Slots& trick = deal_->Trick();
    // countPlayerEndTurno_ counts the plays whose events have arrived. The local card is already
    // in the trick, so the trick must be longer than the count and end with this slot; the
    // opponent's is not, so the two must be equal. If the local player leads, his event finds 1
    // card against a count of 0, and the reply finds 1 against 1.
    const bool allowed = seat == myId_ ? trick.size() > countPlayerEndTurno_ && trick.back() == slot
                                       : trick.size() == countPlayerEndTurno_ && deal_->MayPlay(seat, slot);
    if (!allowed)
        return false;

    if (seat != myId_)
        TiraCarta(slot);
    if (++countPlayerEndTurno_ < 2) {
        StartTurn(Opponent(seat));
    } else if (deal_->GiocatoreChePrende() == myId_) {
        core_.sounds.Play("turn");
        // Only the taker's client starts this timer, so one client alone raises the take, by a
        // click or when the time runs out.
        prendiTimer_.Start(core_.selection.TimeOutPrendi, [this] { RaisePrendi(); });
    }
    return true;
}

bool BriscolaTavolo::Prendi(Seat seat, int mano, int punti)
{
    if (!IsPlaying() || countPlayerEndTurno_ < 2 || !deal_->MayTake(seat, mano, punti))
        return false;
    deal_->Take();
    countPlayerEndTurno_ = 0;
    // The points are held back until the animation, or CatchUp, adds them to the score.
    puntiMano_ = punti;
    // A trick already taken must not raise its ammazzata half a second late.
    crash_.Stop();
    ammazzata_ = false;
    core_.sounds.Play("take");
    emit trickTaken(punti, seat == myId_);
    emit changed();
    taking_ = PrendiCarteAnimation();
    return true;
}

void BriscolaTavolo::CatchUp()
{
    if (!taking_.IsRunning())
        return;
    // Stopped first, or the animation would resume later and start the hand a second time. The
    // steps below are the same without the waits, and those already done do not count twice: the
    // points were exchanged for 0, and drawing goes on from where it stood.
    taking_.Stop();
    AddPuntiMano();
    while (DaiLaCarta()) {
    }
    NextMano();
}

void BriscolaTavolo::OnClickCard(int slot)
{
    if (cardsEnabled_ && deal_->MayPlay(myId_, DeckSlot(slot)))
        PlayOwn(DeckSlot(slot));
}

void BriscolaTavolo::OnClickPrendi()
{
    // The running timer means that a take is due and not yet raised, so a second click does
    // nothing.
    if (!prendiTimer_.Running())
        return;
    prendiTimer_.Stop();
    RaisePrendi();
}

void BriscolaTavolo::OnClickOrder()
{
    // Goes round the four orders: 0, 1, 2, 3 and back to 0.
    sortIndex_ = (sortIndex_ + 1) % 4;
    if (deal_)
        deal_->OrderCards(myId_, sortIndex_);
    emit changed();
}

Step BriscolaTavolo::DividiCarte()
{
    while (DaiLaCarta())
        co_await Seconds(FlightSeconds);
    co_await NextFrame();
    briscolaTurned_ = true;
    emit changed();
    emit dealt();
}

void BriscolaTavolo::NextMano()
{
    // Set before the signal, because the manager publishes ManoAttuale when it hears it.
    manoAttuale_ = deal_->ManoAttuale();
    emit manoStarted();
    if (deal_->IsOver())
        emit finished();
    else
        StartTurn(deal_->PlayerAt(0));
}

void BriscolaTavolo::StartTurn(Seat seat)
{
    const bool mine = seat == myId_;
    const double seconds =
        mine && deal_->Hand(seat).size() == 1 ? LastCardSeconds : core_.title.DefaultServer.TurnTimer;
    turn_ = seat;
    // Only a seat's own client plays for it: the other one just waits.
    turnTimer_.Start(seconds, [this, mine] {
        if (mine)
            PlayOwn(deal_->SelezionaCarta(myId_));
    });
    // The taps are open from 0.5 seconds into the turn until 0.5 seconds before its end: a turn of
    // 15 seconds gives 14. A last card has 1 second, which is not more than 2 * 0.5, so it is
    // never enabled and the turn timer plays it.
    if (mine && seconds > 2 * FlightSeconds)
        enabling_ = EnableCards(seconds - 2 * FlightSeconds);
    emit changed();
}

/// The cards cannot be tapped in the first and in the last half second of a turn.
Step BriscolaTavolo::EnableCards(double seconds)
{
    co_await Seconds(FlightSeconds);
    cardsEnabled_ = true;
    emit changed();
    co_await Seconds(seconds);
    cardsEnabled_ = false;
    emit changed();
}

void BriscolaTavolo::StopTurn()
{
    turnTimer_.Stop();
    enabling_.Stop();
    turn_.reset();
    cardsEnabled_ = false;
}

void BriscolaTavolo::PlayOwn(DeckSlot slot)
{
    // Laid before it is announced, as OnTiraCarta expects to find the local card in the trick.
    TiraCarta(slot);
    emit played({manoAttuale_, int(myId_), int(slot)});
}

void BriscolaTavolo::TiraCarta(DeckSlot slot)
{
    // Ends the turn timer too, which would otherwise play another card for the same turn.
    StopTurn();
    deal_->Play(slot);
    core_.sounds.Play("play");
    if (deal_->Ammazzato())
        crash_ = ShowAmmazzata();
    emit changed();
}

Step BriscolaTavolo::ShowAmmazzata()
{
    // Waits for the card to land.
    co_await Seconds(FlightSeconds);
    core_.sounds.PlayAmmazzata();
    ammazzata_ = true;
    emit changed();
}

void BriscolaTavolo::RaisePrendi()
{
    emit took({int(myId_), manoAttuale_, deal_->PuntiMano()});
}

Step BriscolaTavolo::PrendiCarteAnimation()
{
    co_await Seconds(1);
    AddPuntiMano();
    while (DaiLaCarta())
        co_await Seconds(FlightSeconds);
    NextMano();
}

void BriscolaTavolo::AddPuntiMano()
{
    // After the take, PlayerAt(0) is the seat that took the trick and leads the next. The exchange
    // leaves 0 behind, so a second call adds nothing.
    punti_[deal_->PlayerAt(0)] += std::exchange(puntiMano_, 0);
    emit changed();
}

bool BriscolaTavolo::DaiLaCarta()
{
    // Returns false when there is nothing to draw, which ends the loops that deal the first hands
    // and refill them after a trick.
    if (!deal_->Draw())
        return false;
    core_.sounds.Play("deal");
    emit changed();
    return true;
}

} // namespace zarn
