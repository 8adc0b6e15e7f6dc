/*
 * Moves deck slots from the stock to a hand, then to the trick and to its winner's pile. The
 * caller draws until no card is owed, has two cards played and takes the trick. Play and Take
 * check nothing themselves, so MayPlay and MayTake have to be asked first.
 */
#include "rules/duel/briscola_deal.h"

namespace zarn {

bool BriscolaDeal::Draw()
{
    const std::optional<Seat> seat = OwedACard();
    if (seat)
        hands_[*seat].push_back(DeckSlot(--numeroCarte_));
    return seat.has_value();
}

void BriscolaDeal::OrderCards(Seat seat, int sortIndex)
{
    std::ranges::sort(hands_[seat], {}, [&](DeckSlot slot) { return At(slot).IndiceOrdine(sortIndex); });
}

bool BriscolaDeal::MayPlay(Seat seat, DeckSlot slot) const
{
    return trick_.size() < 2 && !OwedACard() && seat == PlayerAt(trick_.size()) &&
           std::ranges::count(hands_[seat], slot) > 0;
}

bool BriscolaDeal::MayTake(Seat seat, int mano, int punti) const
{
    return trick_.size() == 2 && mano == manoAttuale_ && seat == GiocatoreChePrende() && punti == PuntiMano();
}

void BriscolaDeal::Play(DeckSlot slot)
{
    // The card leaves the hand first: once the trick grows, PlayerAt names the other seat.
    std::erase(hands_[PlayerAt(trick_.size())], slot);
    trick_.push_back(slot);
}

DeckSlot BriscolaDeal::SelezionaCarta(Seat seat) const
{
    // The hand must not be empty. Among equals the hand's present order decides, so OrderCards can
    // change the choice.
    return std::ranges::min(hands_[seat], {}, [this](DeckSlot slot) { return At(slot).Punti(); });
}

Seat BriscolaDeal::GiocatoreChePrende() const
{
    return PlayerAt(WinnerOf(TrickCards(), Briscola().GetSeme()));
}

bool BriscolaDeal::Ammazzato() const
{
    // Only a higher trump takes a trick that was led with a trump.
    return trick_.size() == 2 && At(trick_.front()).GetSeme() == Briscola().GetSeme() &&
           GiocatoreChePrende() != leader_;
}

void BriscolaDeal::Take()
{
    // The winner is worked out while the trick still holds its cards.
    leader_ = GiocatoreChePrende();
    std::ranges::copy(std::exchange(trick_, {}), std::back_inserter(piles_[leader_]));
    ++manoAttuale_;
}

std::optional<Seat> BriscolaDeal::OwedACard() const
{
    // The cards go out in pairs, the first of each to the seat that leads.
    const Seat next = PlayerAt(std::size_t(numeroCarte_ % 2));
    // Six draws take the stock from 40 to 34 and fill both hands. After a trick its winner draws
    // at 34 and the other seat at 33.
    if (numeroCarte_ == 0 || !trick_.empty() || hands_[next].size() == HandSize)
        return std::nullopt;
    return next;
}

std::vector<Carta> BriscolaDeal::TrickCards() const
{
    std::vector<Carta> cards;
    for (const DeckSlot slot : trick_)
        cards.push_back(At(slot));
    return cards;
}

} // namespace zarn
