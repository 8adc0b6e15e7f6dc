#pragma once

#include "core/records/game_enums.h"

#include <QColor>

namespace zarn {

QColor GetChiamataColor(int value);
QColor GetColorChiamataMinima(int chiamataMinima);
/// The colour of the first six hexadecimal digits; white when there are none.
QColor ConvertiHexToFloat(const QString& hex);

/// The user name of a phone account.
QString GetUserNameFromTelefonNumber(const QString& prefisso, const QString& telefono);

} // namespace zarn
