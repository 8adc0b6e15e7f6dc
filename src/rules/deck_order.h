#pragma once

#include "rules/carta.h"

#include <QDateTime>

#include <vector>

namespace zarn {

/// The cards of one deal, by deck slot.
using DeckOrder = std::vector<Carta>;

/// Each id in decimal, followed by ";".
QString CardsToString(std::span<const Carta> cards);
/// Empty unless the text is exactly such a list.
std::optional<std::vector<Carta>> CardsFromString(const QString& text);
/// Empty unless the text holds each of the first `carteInGioco` ids once.
std::optional<DeckOrder> DeckOrderFromString(const QString& text, int carteInGioco);

/// The dealer's deck at one table. Each shuffle starts from the order that the one before left.
class Shuffler {
public:
    Shuffler();

    /// The cards with the first `carteInGioco` ids, shuffled by a generator that is seeded from `now`.
    DeckOrder GetRandomSequenza(int carteInGioco, const QDateTime& now);

private:
    DeckOrder mazzoOriginale_;
};

} // namespace zarn
