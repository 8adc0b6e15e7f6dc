#pragma once

#include <QString>

#include <array>
#include <optional>

namespace zarn {

/// The order in which the solitaire's cards are dealt: the ids 1 to 40, each once.
using SolitaireDeal = std::array<int, 40>;

/// The ids in their own order.
SolitaireDeal UnshuffledDeal();

/// Each id in decimal, followed by ";".
QString DealToString(const SolitaireDeal& deal);
/// Empty unless the text is exactly such a deal.
std::optional<SolitaireDeal> DealFromString(const QString& text);

} // namespace zarn
