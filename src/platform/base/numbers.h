#pragma once

#include <QString>

#include <algorithm>
#include <limits>
#include <optional>

namespace zarn {

/// Amounts are 32-bit; sums and products are taken in 64 bits and brought back through this.
constexpr int Saturated(qint64 value)
{
    return int(std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// A decimal 32-bit integer, with an optional sign and surrounding blanks.
std::optional<int> ParseInt(QStringView text);

/// Thousands grouped by ".", as every number is shown to the player.
QString Grouped(qint64 value);

/// A price in euros as Italians write it: "0,99 €", "1.234,50 €".
QString EuroPrice(double euros);

} // namespace zarn
