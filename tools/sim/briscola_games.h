#pragma once

#include "sim/five_player_games.h"

namespace zarn::tools {

/// Plays at one new two-player table, whose options come from the seed, until a match is cancelled or the matches are
/// played.
SittingReport PlayBriscolaGames(const Sitting& sitting);

} // namespace zarn::tools
