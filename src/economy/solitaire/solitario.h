#pragma once

// The rules of the solitaire. Sixteen piles are emptied onto four foundations, each suit from its ace to its king; on
// the way, a card may be parked on the next higher card of its suit.

#include "core/records/solitaire_deal.h"

#include <vector>

namespace zarn {

/// A card of the solitaire. Its ids run in the natural order of the values, unlike those of the card games.
struct CartaSolitario {
    int id = 1;

    constexpr int Seme() const { return (id - 1) % 4; }
    /// From 0, the ace, to 9, the king.
    constexpr int IndiceCarta() const { return (id - 1) / 4; }

    bool operator==(const CartaSolitario&) const = default;
};

/// One game.
class Solitario {
public:
    static constexpr int PileCount = 16;

    enum class Area { Deck, Pile, Foundation };

    struct Place {
        Area area = Area::Deck;
        /// The pile, or the foundation's suit.
        int index = 0;
        /// How many cards lie under this one.
        int height = 0;
    };

    /// What a touch did.
    enum class Mossa { None, Turned, Selected, Deselected, Moved, ToFoundation, Wrong };

    explicit Solitario(const SolitaireDeal& deal = UnshuffledDeal()) : deal_(deal) {}

    const SolitaireDeal& Deal() const { return deal_; }
    bool IsDealt() const { return dealt_ == std::ssize(deal_); }
    /// Two face-down cards go on every pile, then a face-up one on each pile of the two diagonals.
    CartaSolitario DealNext();

    Mossa Touch(CartaSolitario carta);
    /// The face-down cards, buried or not, that their foundations are waiting for.
    std::vector<CartaSolitario> Aiuti() const;
    void SpostaAlTop(CartaSolitario carta);

    bool CanUndo() const { return undo_.has_value(); }
    /// Takes back the last move onto another card, and answers which card that was.
    std::optional<CartaSolitario> Undo();

    bool IsWon() const;
    /// The deal is over and no top card can be turned or moved.
    bool MosseFinite() const;

    Place PlaceOf(CartaSolitario carta) const;
    bool IsFaceUp(CartaSolitario carta) const { return faceUp_.at(carta.id - 1); }
    bool IsOnTop(CartaSolitario carta) const;
    bool MayGoToFoundation(CartaSolitario carta) const { return foundations_.at(carta.Seme()) == carta.IndiceCarta(); }
    const std::optional<CartaSolitario>& SelectedCard() const { return selected_; }
    int CardsOnFoundations() const;

private:
    struct Move {
        CartaSolitario carta;
        int fromPile = 0;
    };

    bool IsMossaValida(CartaSolitario from, CartaSolitario to) const;
    bool HaMosseDisponibili(CartaSolitario carta) const;
    void Lay(CartaSolitario carta, int pile);
    void Lift(CartaSolitario carta);

    SolitaireDeal deal_;
    int dealt_ = 0;
    /// The top card is the last.
    std::array<std::vector<CartaSolitario>, PileCount> piles_;
    /// How many cards of each suit are home.
    std::array<int, 4> foundations_{};
    std::array<bool, 40> faceUp_{};
    std::optional<CartaSolitario> selected_;
    std::optional<Move> undo_;
};

} // namespace zarn
