#pragma once

#include "core/records/game_enums.h"

namespace zarn {

struct Economy;
struct Lobby;

/// What the boards and the two tournaments keep for the whole run. It registers their screens.
struct Competitions {
    Competitions(Economy& economy, Lobby& lobby);

    // The variants on which two of the boards open: those whose buttons were pressed last.
    VarianteGioco chipsBoard = VarianteGioco::Null;
    VarianteGioco medalBoard = VarianteGioco::Null;
};

} // namespace zarn
