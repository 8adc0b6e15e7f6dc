#pragma once

#include "match/table/match_manager.h"
#include "support/client/scripted_player.h"

namespace zarn::test {

/// How a scripted player answers what the five-player table asks of him; empty when it asks nothing. He looks at
/// cards that are not his only on a whim, to steer the game into its rare turns.
Action NextActionAt(MatchManager& table, ScriptedPlayer& player);

} // namespace zarn::test
