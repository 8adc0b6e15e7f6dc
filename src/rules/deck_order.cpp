/*
 * Writes card lists as text, reads them back and shuffles the dealer's deck. Reading checks each
 * entry for a valid id, and a deck must also be a permutation of the ids in play, which rules out
 * gaps and duplicates.
 */
#include "rules/deck_order.h"

#include "platform/base/numbers.h"
#include "platform/base/shuffle.h"

#include <QStringList>

namespace zarn {
namespace {

DeckOrder FirstCards(int count)
{
    DeckOrder cards;
    for (int id = 1; id <= std::min(count, CarteNelMazzo); ++id)
        cards.push_back(*Carta::FromId(id));
    return cards;
}

} // namespace

QString CardsToString(std::span<const Carta> cards)
{
    QString text;
    for (const Carta carta : cards)
        text += QString::number(carta.Id()) + u';';
    return text;
}

std::optional<std::vector<Carta>> CardsFromString(const QString& text)
{
    // The last piece of the split has to be empty: "7;12;" gives 7, 12 and an empty piece, while
    // "7;12" is refused.
    QStringList entries = text.split(u';');
    if (!entries.takeLast().isEmpty())
        return std::nullopt;
    std::vector<Carta> cards;
    for (const QString& entry : entries) {
        // 0 is no card's id, so an entry that does not parse fails like one out of range.
        const auto carta = Carta::FromId(ParseInt(entry).value_or(0));
        if (!carta)
            return std::nullopt;
        cards.push_back(*carta);
    }
    return cards;
}

std::optional<DeckOrder> DeckOrderFromString(const QString& text, int carteInGioco)
{
    const auto cards = CardsFromString(text);
    return cards && std::ranges::is_permutation(*cards, FirstCards(carteInGioco)) ? cards : std::nullopt;
}

Shuffler::Shuffler() : mazzoOriginale_(FirstCards(CarteNelMazzo)) {}

DeckOrder Shuffler::GetRandomSequenza(int carteInGioco, const QDateTime& now)
{
    constexpr qint64 TicksPerMillisecond = 10'000;
    SeededRandom byTicks(std::uint32_t(now.toMSecsSinceEpoch() * TicksPerMillisecond));
    const int passes = 1 + byTicks.Between(0, byTicks.Between(0, 499));

    // A view of the member, not a copy: the passes reorder the kept deck in place, and cards past
    // the span stay put. The clamp keeps the view within the deck.
    const std::span cards = std::span(mazzoOriginale_).first(std::clamp(carteInGioco, 0, CarteNelMazzo));
    SeededRandom byMillisecond(now.time().msec());
    for (int pass = 0; pass < passes; ++pass)
        SattoloPass(cards, byMillisecond);
    return {cards.begin(), cards.end()};
}

} // namespace zarn
