#pragma once

#include "core/records/player_records.h"
#include "core/records/texts.h"

namespace zarn {

/// One to fifteen letters and digits with no forbidden word among them, in any case. A holder of the power
/// NickSempreValido may have any name.
bool NickIsValid(const QString& nick, const BadNickListClass& forbidden, const PoteriPlayer& poteri);

} // namespace zarn
