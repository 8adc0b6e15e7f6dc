/*
 * Builds the solitaire's starting order and converts a deal to text and back. Reading accepts just
 * what DealToString writes, apart from surrounding whitespace.
 */
#include "core/records/solitaire_deal.h"

#include "platform/base/numbers.h"

#include <QStringList>

#include <numeric>

namespace zarn {

SolitaireDeal UnshuffledDeal()
{
    SolitaireDeal deal;
    std::iota(deal.begin(), deal.end(), 1);
    return deal;
}

QString DealToString(const SolitaireDeal& deal)
{
    QString text;
    for (const int id : deal)
        text += QString::number(id) + u';';
    return text;
}

std::optional<SolitaireDeal> DealFromString(const QString& text)
{
    SolitaireDeal deal;
    const QStringList entries = text.trimmed().split(u';');
    // The closing ";" makes split return one more, empty entry: 41 for 40 cards.
    if (entries.size() != std::ssize(deal) + 1 || !entries.last().isEmpty())
        return std::nullopt;
    // An unreadable number becomes 0, which is no card's id, so the permutation test below rejects
    // it along with duplicates and ids out of range.
    for (std::size_t place = 0; place < deal.size(); ++place)
        deal[place] = ParseInt(entries[qsizetype(place)]).value_or(0);
    return std::ranges::is_permutation(deal, UnshuffledDeal()) ? std::optional(deal) : std::nullopt;
}

} // namespace zarn
