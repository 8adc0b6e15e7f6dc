/*
 * Picks display colours for call values and hexadecimal text, and builds the user name of a phone
 * account.
 */
#include "core/briscola_function.h"

namespace zarn {
namespace {

constexpr QColor White(255, 255, 255);
constexpr QColor Yellow(255, 235, 4);
constexpr QColor Red(255, 0, 0);
constexpr QColor Green(0, 255, 0);

} // namespace

QColor GetChiamataColor(int value)
{
    if (value <= 90)
        return White;
    if (value <= 100)
        return Yellow;
    return value == 118 ? Red : Green;
}

QColor GetColorChiamataMinima(int chiamataMinima)
{
    return chiamataMinima == 71 || chiamataMinima == 91 ? Yellow : White;
}

QColor ConvertiHexToFloat(const QString& hex)
{
    const QColor color(u'#' + hex.left(6));
    // The length test is needed because QColor also accepts three digits: "F00" makes a valid
    // colour, yet gives white here.
    return hex.size() >= 6 && color.isValid() ? color : White;
}

QString GetUserNameFromTelefonNumber(const QString& prefisso, const QString& telefono)
{
    return QString(prefisso + telefono).remove(u'+');
}

} // namespace zarn
