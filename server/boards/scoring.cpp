// What ordinary play adds to the boards.

#include "server/boards/leaderboards.h"
#include "server/services.h"

namespace zarn::server {
namespace {

constexpr int PointsOfWin = 3;
constexpr int PointsOfLoss = 1;

void ScoreSettlement(Call& call, const Settlement& game)
{
    if (!IsFivePlayer(game.variante))
        return;
    const int points = game.outcome == Outcome::Loss ? PointsOfLoss : PointsOfWin;
    AddScore(call, BoardName::Points(game.variante, game.modalita), call.player, points);
    AddScore(call, BoardName::Points(game.variante, ModalitaGioco::Null), call.player, points);
    if (game.chips > 0 && std::ranges::count(ChipsBoardModes, game.modalita) > 0) {
        AddScore(call, BoardName::WeeklyChips(game.variante, game.modalita), call.player, game.chips);
        AddScore(call, BoardName::MonthlyChips(game.variante, game.modalita), call.player, game.chips);
    }
}

/// The two-player client posts nothing of its matches, so they count on no board.
void ScoreWins(Call& call, const GamesCounted& games)
{
    if (games.won == 0 || !IsFivePlayer(games.variante))
        return;
    AddScore(call, BoardName::Wins, call.player, games.won);
    AddScore(call, BoardName::WeeklyWins, call.player, games.won);
    // No table pays tokens, so their board counts one for each game won.
    AddScore(call, BoardName::Tokens(games.variante, games.modalita), call.player, games.won);
}

} // namespace

void AddScoring(Services& services)
{
    services.hooks.settled.Observe(ScoreSettlement);
    services.hooks.gamesCounted.Observe(ScoreWins);
}

} // namespace zarn::server
