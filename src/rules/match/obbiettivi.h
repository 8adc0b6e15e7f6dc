#pragma once

#include "core/records/game_enums.h"
#include "core/records/objectives.h"

namespace zarn {

/// The objectives to which a finished five-player game adds one. `puntiCompagni` are the points of the caller's side.
std::vector<EnumObbiettiviGiornalieri> ObbiettiviOf(TipoGiocatore tipoGiocatore, int chiamata, int puntiCompagni);

} // namespace zarn
