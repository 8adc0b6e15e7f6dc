// Games started and won, by variant and mode, as the server's record of each game has them. The client posts its own
// counts too; they are taken and change nothing.

#include "core/records/statistics.h"
#include "server/backend/refereeing.h"
#include "server/services.h"

namespace zarn::server {
namespace {

constexpr char Tables[] = R"(
    CREATE TABLE game_counts (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        variante TEXT NOT NULL,
        modalita TEXT NOT NULL,
        started INTEGER NOT NULL,
        won INTEGER NOT NULL,
        PRIMARY KEY (player, variante, modalita)) WITHOUT ROWID)";

// The counts that clients posted cannot be told from true ones, so the server's own start from nothing.
constexpr char CountedOnly[] = "DELETE FROM game_counts";

/// "null" tells the client that it may post the counts of its older copy.
std::optional<std::vector<StatisticaDataModel>> Get(Call& call)
{
    auto rows = call.db.All<StatisticaDataModel>(
        "SELECT variante, modalita, started, won FROM game_counts WHERE player = ?", call.OwnId());
    return rows.empty() ? std::nullopt : std::optional(std::move(rows));
}

/// Takes a post whose fields are as a client sends them.
void ReadPosted(const Call& call, qint64 leastStarted, qint64 mostStarted, qint64 mostWon)
{
    call.OwnId();
    call.fields.Enum<VarianteGioco>("VARIANTE");
    call.fields.Enum<ModalitaGioco>("MODALITA");
    call.fields.Int("INIZIATE", leastStarted, mostStarted);
    call.fields.Int("VITTORIE", 0, mostWon);
}

void Aggiorna(Call& call)
{
    ReadPosted(call, 0, MaxInt, MaxInt);
}

void Add(Call& call)
{
    ReadPosted(call, -1, 1, 1);
}

/// What the seat's own client counts: a game whose entry it paid and that was not refunded is started, in every mode
/// but the tournaments; a game won at the table is won but in the team tournament, one won by abandonment only outside
/// both tournaments.
GamesCounted CountOf(const GameRecord& game, const GameSeat& seat)
{
    using enum ModalitaGioco;
    const bool tournament = game.modalita == Torneo || game.modalita == TorneoTeam;
    const bool played = game.entryPaid && (game.ending == GameEnding::Result || game.ending == GameEnding::Abandonment);
    const bool won = (seat.outcome == SeatOutcome::Won && game.modalita != TorneoTeam) ||
                     (seat.outcome == SeatOutcome::WonByAbandonment && !tournament);
    return {game.variante, game.modalita, played && !tournament ? 1 : 0, won ? 1 : 0};
}

void CountEndedGame(Call& call, const GameEnded& ended)
{
    // A table whose creator wrote other money than its mode's costs nothing to play, so its games earn no prize.
    if (!HasConfiguredStakes(call.title, ended.game))
        return;
    for (const GameSeat& seat : ended.game.seats) {
        const GamesCounted games = CountOf(ended.game, seat);
        // A record may outlive the account of one of its players.
        if ((games.started == 0 && games.won == 0) ||
            !call.db.Exists("SELECT 1 FROM players WHERE id = ?", seat.player))
            continue;
        call.db.Run("INSERT INTO game_counts VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT DO UPDATE "
                    "SET started = min(started + ?4, ?6), won = min(won + ?5, ?6)",
                    seat.player, games.variante, games.modalita, games.started, games.won, MaxInt);
        Call forSeat = call;
        forSeat.player = seat.player;
        call.services.hooks.gamesCounted.Notify(forSeat, games);
    }
}

} // namespace

void AddGameCounts(Services& services)
{
    services.db.Migrate("game_counts", {Tables, CountedOnly});
    services.routes.Get("/ZARN/Api/Statistiche/Get.php", Get);
    services.routes.Post("/ZARN/Api/Statistiche/Aggiorna.php", Aggiorna);
    services.routes.Post("/ZARN/Api/Statistiche/Add.php", Add);
    services.hooks.gameEnded.Observe(CountEndedGame);
}

} // namespace zarn::server
