#pragma once

// The individual tournament's fee, paid for each game.

#include "server/common/call.h"
#include "server/common/game_ledger.h"

namespace zarn::server {

/// A game that the tournament counts: dealt at one of its tables with every seat taken, each by a player who paid the
/// fee of that game and whose session of the day had games left, at a table that opens its auction as its mode offers.
bool CountsForTournament(Call& call, const GameRecord& game);

/// Whether every seat's session of the day had games left when the game was dealt.
bool SessionsOpenAtDeal(Call& call, const GameRecord& game);

/// The chips of the player's fee for that game that came back to him: none unless the game was called off.
qint64 FeeGivenBack(Call& call, const GameRecord& game, const QString& player);

/// The chips of the player's fee for that game that the server took, whether or not they came back.
qint64 FeeTaken(Call& call, const GameRecord& game, const QString& player);

/// Notes that a paid fee has gone into the prize pool, and answers the day on which its game was dealt, whose pool it
/// joins. Empty when each of the player's fees in that variant that was kept, not given back, is there already.
[[nodiscard]] std::optional<QDate> PoolFee(Call& call, VarianteGioco variante);

} // namespace zarn::server
