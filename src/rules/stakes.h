#pragma once

#include "core/records/game_enums.h"

namespace zarn {

/// The card points of a whole deck.
inline constexpr int PuntiTotali = 120;

/// The stake multiplier of a bid: 1 at the table's minimum, one more for every ten points above it, at most 3.
int GetMoltiplicatore(VarianteGioco variante, int chiamataAttuale, int chiamataMinima);

/// The caller plays for two stakes, and for four when he is alone.
int GetFattoreRuolo(TipoGiocatore tipoGiocatore);

/// A seat's multiplier. It doubles when the caller's side took fewer than 60 points or all of them.
int GetMoltiplicatoreGiocatore(VarianteGioco variante, TipoGiocatore tipoGiocatore, int totaleCompagni,
                               int chiamataAttuale, int startAsta);

} // namespace zarn
