/*
 * Parses integers and formats numbers and prices for display.
 */
#include "platform/base/numbers.h"

#include <QLocale>

namespace zarn {

std::optional<int> ParseInt(QStringView text)
{
    bool readable = false;
    const int value = text.toInt(&readable);
    return readable ? std::optional(value) : std::nullopt;
}

QString Grouped(qint64 value)
{
    QString text = QString::number(value);
    const qsizetype firstDigit = value < 0 ? 1 : 0;
    // Stopping at the first digit keeps a dot from following the sign: "-123456" gets one at
    // position 4, then position 1 ends the loop, giving "-123.456".
    for (qsizetype position = text.size() - 3; position > firstDigit; position -= 3)
        text.insert(position, u'.');
    return text;
}

QString EuroPrice(double euros)
{
    return QLocale(QLocale::Italian).toString(euros, 'f', 2) + QStringLiteral(" €");
}

} // namespace zarn
