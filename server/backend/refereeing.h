#pragma once

// What the backend's functions that move money because of a game hold their callers to: the server's own record of
// that game.

#include "server/backend/stakes.h"
#include "server/common/game_ledger.h"

namespace zarn::server {

/// What a call moves for one seat of one game, in the direction of the balance.
struct Claim {
    int gems = 0;
    int chips = 0;

    bool operator==(const Claim&) const = default;
};
BOOST_DESCRIBE_STRUCT(Claim, (), (gems, chips))

/// Refuses with 403 unless `valid`. The functions that call it are registered with FunctionRefusalsLogged, which says
/// in the log who asked and at which table, as it does for their other refusals.
void RequireRefereed(const Call& call, bool valid, const QString& table, const QString& message);

/// The ended games of the call's table and match into which `player` was dealt, oldest first. Of a two-player table,
/// all of its ended matches, whatever match number the call names, the latest first.
std::vector<GameRecord> EndedGamesOf(const Call& call, const QString& player, const Game& game);

/// Answers what the seat is owed in this game, or empty when the call does not fit the seat's outcome.
using Owed = std::function<std::optional<Claim>(const GameRecord& game, int seat)>;

/// The game of `games` that `claim` settles for the player's seat (or, with `seatOf`, for another seat), once.
/// Empty for a repeat (the same function with the same amounts) of a claim already settled, which must move nothing.
/// Refuses anything else.
std::optional<GameRecord> ClaimOnce(FunctionCall& call, const QString& table, const std::vector<GameRecord>& games,
                                    const QString& kind, const Claim& claim, const Owed& owed,
                                    const std::function<int(const GameRecord&)>& seatOf);

/// Whether the money of the game's table is what its mode's configuration gives, as every honest client writes it: its
/// entry, stakes, deposit and cash-back, and at five players an opening bid that the mode offers. The options come from
/// the client that made the table; no other table's game settles money, counts or adds to a manche.
bool HasConfiguredStakes(const AppTitle& title, const GameRecord& game);

/// Whether the table opens its auction at a bid that its mode offers. The creator's client chooses it, and it sets the
/// multiplier of every stake and tournament point.
bool HasConfiguredStartBid(const AppTitle& title, const GameRecord& game);

/// Amounts as the client computes them: in whole ints, with saturation.
int StakesChips(int postaChips, int stakes);

} // namespace zarn::server
