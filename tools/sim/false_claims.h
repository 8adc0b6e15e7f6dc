#pragma once

#include "support/client/simulated_table.h"

namespace zarn::tools {

/// After a five-player game, the claimant asks the backend for money that the game did not give him: a settlement of a
/// table he never sat at, a win or another amount than the server's record of his game holds, a two-player settlement
/// of this table, and a charge of each player who stayed. Answers how it went wrong: each claim must be refused with a
/// 4xx and move nobody's balance. A repeat of his own settlement with the same amounts must be answered as the first
/// was and move nothing.
QStringList MakeFalseClaims(test::SimulatedTable& table, const test::SeenGame& game, int claimant,
                            std::map<QString, int>& tally);

/// The same after a match of a two-player table, whose other claim is a five-player settlement of it.
QStringList MakeFalseClaims(test::World& world, const std::vector<test::Client*>& players, const QString& tableId,
                            int claimant, std::map<QString, int>& tally);

} // namespace zarn::tools
