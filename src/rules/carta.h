#pragma once

#include "core/records/game_enums.h"

#include <compare>
#include <optional>
#include <span>

namespace zarn {

enum class Seme { Denari, Coppe, Spade, Bastoni };
BOOST_DESCRIBE_ENUM(Seme, Denari, Coppe, Spade, Bastoni)

inline constexpr int CarteNelMazzo = 40;

/// One card of the Italian deck. Its id is rank × 4 + suit + 1, so within a suit the lower id is the stronger card.
class Carta {
public:
    constexpr Carta() = default;
    constexpr Carta(CardChiamaDue rank, Seme seme) : id_(int(rank) * 4 + int(seme) + 1) {}

    /// Empty outside 1 to 40.
    static constexpr std::optional<Carta> FromId(qint64 id)
    {
        if (id < 1 || id > CarteNelMazzo)
            return std::nullopt;
        return Carta(CardChiamaDue((id - 1) / 4), Seme((id - 1) % 4));
    }

    constexpr int Id() const { return id_; }
    constexpr Seme GetSeme() const { return Seme((id_ - 1) % 4); }
    constexpr CardChiamaDue Rank() const { return CardChiamaDue((id_ - 1) / 4); }

    constexpr int Punti() const
    {
        constexpr std::array points{11, 10, 4, 3, 2, 0, 0, 0, 0, 0};
        return points[std::size_t(Rank())];
    }

    /// A hand's sort key: suit by suit, strongest first. Each step of `rotation` brings another suit to the front.
    constexpr int IndiceOrdine(int rotation = 0) const { return int(Rank()) + 10 * ((int(GetSeme()) + rotation) % 4); }

    /// Whether this card, played later, beats the one that is winning the trick so far.
    constexpr bool IsMaggiore(Carta winning, std::optional<Seme> briscola) const
    {
        return GetSeme() == winning.GetSeme() ? id_ < winning.id_ : GetSeme() == briscola;
    }

    constexpr auto operator<=>(const Carta&) const = default;

private:
    int id_ = 1;
};

constexpr int PuntiOf(std::span<const Carta> cards)
{
    int points = 0;
    for (const Carta carta : cards)
        points += carta.Punti();
    return points;
}

/// The position, in the order of play, of the card that takes a trick.
constexpr std::size_t WinnerOf(std::span<const Carta> trick, std::optional<Seme> briscola)
{
    std::size_t winner = 0;
    for (std::size_t position = 1; position < trick.size(); ++position) {
        if (trick[position].IsMaggiore(trick[winner], briscola))
            winner = position;
    }
    return winner;
}

/// A player's place at the table, in the order in which the room lists its players.
enum class Seat : int {};
/// A position in the order of a deal.
enum class DeckSlot : int {};

} // namespace zarn
