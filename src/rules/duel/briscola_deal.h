#pragma once

#include "rules/deck_order.h"

namespace zarn {

constexpr Seat Opponent(Seat seat)
{
    return Seat(1 - int(seat));
}

/// One value for each of the two seats.
template <class T>
struct BySeat {
    T& operator[](Seat seat) { return values.at(std::size_t(seat)); }
    const T& operator[](Seat seat) const { return values.at(std::size_t(seat)); }

    std::array<T, 2> values{};
};

inline constexpr std::array BothSeats{Seat(0), Seat(1)};

/// Where the forty cards of one two-player deal are, and what may happen to them next.
class BriscolaDeal {
public:
    using Slots = std::vector<DeckSlot>;

    static constexpr int Mani = CarteNelMazzo / 2;
    static constexpr std::size_t HandSize = 3;
    /// The turned trump lies under the stock, and is the last card to be drawn.
    static constexpr DeckSlot BriscolaSlot{0};

    /// `deck` holds all forty cards. None has been dealt yet.
    BriscolaDeal(DeckOrder deck, Seat dealer) : deck_(std::move(deck)), dealer_(dealer), leader_(Opponent(dealer)) {}

    Carta At(DeckSlot slot) const { return deck_.at(std::size_t(slot)); }
    Carta Briscola() const { return At(BriscolaSlot); }
    Seat Dealer() const { return dealer_; }
    /// The cards in the stock, the turned trump included.
    int NumeroCarte() const { return numeroCarte_; }
    /// The current trick, from 0.
    int ManoAttuale() const { return manoAttuale_; }
    bool IsOver() const { return manoAttuale_ == Mani; }

    const Slots& Hand(Seat seat) const { return hands_[seat]; }
    const Slots& Pile(Seat seat) const { return piles_[seat]; }
    /// In the order of play.
    const Slots& Trick() const { return trick_; }
    Seat PlayerAt(std::size_t position) const { return position == 0 ? leader_ : Opponent(leader_); }

    /// Gives the top card of the stock to the seat that is owed it; false when none is.
    bool Draw();
    void OrderCards(Seat seat, int sortIndex);

    bool MayPlay(Seat seat, DeckSlot slot) const;
    /// The seat may take the trick `mano`, whose two cards are down, for these points.
    bool MayTake(Seat seat, int mano, int punti) const;
    void Play(DeckSlot slot);
    /// What a seat plays when its time is up: the first of its cards that are worth the least.
    DeckSlot SelezionaCarta(Seat seat) const;

    /// Of a trick that has been led.
    Seat GiocatoreChePrende() const;
    int PuntiMano() const { return PuntiOf(TrickCards()); }
    /// A trump has been beaten by a higher one.
    bool Ammazzato() const;
    /// Moves a whole trick to the pile of its winner, who leads the next.
    void Take();

private:
    std::optional<Seat> OwedACard() const;
    std::vector<Carta> TrickCards() const;

    DeckOrder deck_;
    Seat dealer_;
    Seat leader_;
    int numeroCarte_ = CarteNelMazzo;
    int manoAttuale_ = 0;
    BySeat<Slots> hands_;
    BySeat<Slots> piles_;
    Slots trick_;
};

} // namespace zarn
