#pragma once

#include "support/client/simulated_table.h"

namespace zarn::tools {

/// At a team-tournament table, after each game: a seat whose manche has had all its games begun and ended is on the
/// day's board at the points of the server's record of those games, whether its client published the manche or not
/// (a hostile one withholds it). Answers how it went wrong.
QStringList CheckManches(test::SimulatedTable& table, std::map<QString, int>& tally);

} // namespace zarn::tools
