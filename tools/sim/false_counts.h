#pragma once

#include "support/client/simulated_table.h"

namespace zarn::tools {

/// After a five-player game, the claimant posts what the server did not count for him: games started and won,
/// objectives reached today and yesterday, the games-played prize, a tournament game at points of his own, another
/// increment of the prize pool, and a receipt that the server never issued. Answers how it went wrong: each claim must
/// be refused, or taken and ignored where the client posts it anyway, and move nothing: no balance, no count, no
/// reward, no session and no pool.
QStringList MakeFalseCounts(test::SimulatedTable& table, const test::SeenGame& game, int claimant,
                            std::map<QString, int>& tally);

} // namespace zarn::tools
