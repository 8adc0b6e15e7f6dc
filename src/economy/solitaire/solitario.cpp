/*
 * Keeps the state of one game and applies its rules. DealNext fills the piles, after which Touch
 * turns, selects, parks or sends home a top card. Each change of a pile goes through Lift and Lay,
 * which also drop a selection or an undo that no longer holds. Foundations are mere counts per
 * suit, from which both a card's place and the win are worked out.
 */
#include "economy/solitaire/solitario.h"

#include <numeric>

namespace zarn {
namespace {

// 2 * 16 = 32 of the forty cards lie face down, which leaves 8 for the diagonals.
constexpr int FaceDownCount = 2 * Solitario::PileCount;
// With the piles seen as four rows of four, 0, 5, 10, 15 is one diagonal and 3, 6, 9, 12 the
// other.
constexpr std::array DiagonalPiles{0, 5, 10, 15, 3, 6, 9, 12};

} // namespace

CartaSolitario Solitario::DealNext()
{
    const int turn = dealt_++;
    const CartaSolitario carta{deal_.at(turn)};
    const bool faceUp = turn >= FaceDownCount;
    faceUp_.at(carta.id - 1) = faceUp;
    // Turn 17 goes face down on pile 17 % 16 = 1; turn 33 goes face up on DiagonalPiles[1], pile
    // 5.
    Lay(carta, faceUp ? DiagonalPiles[turn - FaceDownCount] : turn % PileCount);
    return carta;
}

Solitario::Mossa Solitario::Touch(CartaSolitario carta)
{
    if (!IsOnTop(carta))
        return Mossa::None;
    if (!IsFaceUp(carta)) {
        faceUp_[carta.id - 1] = true;
        // A turned card has been seen, so the move before it can no longer be taken back.
        undo_.reset();
        return Mossa::Turned;
    }
    // Comes before the selection, so a card that can go home does so even while another is
    // selected.
    if (MayGoToFoundation(carta)) {
        SpostaAlTop(carta);
        return Mossa::ToFoundation;
    }

    // Clears the selection whatever follows, so a wrong move leaves nothing selected.
    const auto from = std::exchange(selected_, std::nullopt);
    if (!from) {
        selected_ = carta;
        return Mossa::Selected;
    }
    if (from == carta)
        return Mossa::Deselected;
    if (!IsMossaValida(*from, carta))
        return Mossa::Wrong;

    // The pile must be read before Lift removes the card, and the undo stored after it, because
    // Lift clears an undo of the same card.
    const int fromPile = PlaceOf(*from).index;
    Lift(*from);
    Lay(*from, PlaceOf(carta).index);
    undo_ = Move{*from, fromPile};
    return Mossa::Moved;
}

std::vector<CartaSolitario> Solitario::Aiuti() const
{
    std::vector<CartaSolitario> cards;
    for (int turn = 0; turn < dealt_; ++turn) {
        if (const CartaSolitario carta{deal_[turn]}; !IsFaceUp(carta) && MayGoToFoundation(carta))
            cards.push_back(carta);
    }
    return cards;
}

void Solitario::SpostaAlTop(CartaSolitario carta)
{
    Q_ASSERT(MayGoToFoundation(carta));
    // Lift searches every pile at any depth, which lets a hint pull out a buried card.
    Lift(carta);
    faceUp_.at(carta.id - 1) = true;
    ++foundations_[carta.Seme()];
    selected_.reset();
}

std::optional<CartaSolitario> Solitario::Undo()
{
    // A copy, since Lift clears undo_ for this very card. That also limits the undo to one step.
    const auto move = undo_;
    if (!move)
        return std::nullopt;
    Lift(move->carta);
    Lay(move->carta, move->fromPile);
    return move->carta;
}

int Solitario::CardsOnFoundations() const
{
    return std::reduce(foundations_.begin(), foundations_.end());
}

bool Solitario::IsWon() const
{
    return CardsOnFoundations() == std::ssize(deal_);
}

bool Solitario::MosseFinite() const
{
    const auto offersMove = [this](const auto& pile) { return !pile.empty() && HaMosseDisponibili(pile.back()); };
    return IsDealt() && !IsWon() && std::ranges::none_of(piles_, offersMove);
}

Solitario::Place Solitario::PlaceOf(CartaSolitario carta) const
{
    // A count of 3 means that indices 0, 1 and 2 of the suit are home, each with its index as its
    // height.
    if (carta.IndiceCarta() < foundations_.at(carta.Seme()))
        return {Area::Foundation, carta.Seme(), carta.IndiceCarta()};
    for (int pile = 0; pile < PileCount; ++pile) {
        if (const auto found = std::ranges::find(piles_[pile], carta); found != piles_[pile].end())
            return {Area::Pile, pile, int(found - piles_[pile].begin())};
    }
    return {};
}

bool Solitario::IsOnTop(CartaSolitario carta) const
{
    return std::ranges::any_of(piles_, [carta](const auto& pile) { return !pile.empty() && pile.back() == carta; });
}

bool Solitario::IsMossaValida(CartaSolitario from, CartaSolitario to) const
{
    return IsFaceUp(to) && from.Seme() == to.Seme() && from.IndiceCarta() + 1 == to.IndiceCarta();
}

bool Solitario::HaMosseDisponibili(CartaSolitario carta) const
{
    const auto takesIt = [&](const auto& pile) { return !pile.empty() && IsMossaValida(carta, pile.back()); };
    // A face-down top card counts as a move, as it can still be turned.
    return !IsFaceUp(carta) || MayGoToFoundation(carta) || std::ranges::any_of(piles_, takesIt);
}

void Solitario::Lay(CartaSolitario carta, int pile)
{
    piles_.at(pile).push_back(carta);
    // A card that has been covered, by the deal or by an undo, cannot move any more.
    if (selected_ && !IsOnTop(*selected_))
        selected_.reset();
    if (undo_ && !IsOnTop(undo_->carta))
        undo_.reset();
}

void Solitario::Lift(CartaSolitario carta)
{
    for (auto& pile : piles_)
        std::erase(pile, carta);
    if (undo_ && undo_->carta == carta)
        undo_.reset();
}

} // namespace zarn
