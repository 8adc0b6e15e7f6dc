// The fees of the two tournaments. The team tournament's published results are kept here too.

#include "server/backend/refereeing.h"
#include "server/backend/stakes.h"
#include "server/backend/tournament_fees.h"
#include "server/backend/wallet.h"
#include "server/services.h"

namespace zarn::server {
namespace {

constexpr char Tables[] = R"(
    CREATE TABLE refundable_fees (
        player TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        table_id TEXT NOT NULL,
        chips INTEGER NOT NULL);
    CREATE TABLE published_team_points (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        variante TEXT NOT NULL,
        founder TEXT NOT NULL,
        points INTEGER NOT NULL,
        time TEXT NOT NULL,
        PRIMARY KEY (player, variante)))";

// A fee belongs to one recorded game. `refunded` and `pooled` say whether it came back and whether it went into the
// prize pool, each at most once.
constexpr char FeesOfGames[] = R"(
    DROP TABLE refundable_fees;
    CREATE TABLE tournament_fees (
        table_id TEXT NOT NULL,
        game INTEGER NOT NULL,
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        variante TEXT NOT NULL,
        chips INTEGER NOT NULL,
        refunded INTEGER NOT NULL DEFAULT 0,
        pooled INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (table_id, game, player));
    CREATE INDEX tournament_fees_by_player ON tournament_fees (player, variante, pooled))";

/// A fee is owed only for a game that can count: at a full table that opens its auction as the mode offers, where no
/// seat's session was used up.
bool IsTournamentTable(Call& call, const GameRecord& game)
{
    return game.modalita == ModalitaGioco::Torneo && IsFivePlayer(game.variante) && game.everySeatTaken &&
           HasConfiguredStartBid(call.title, game) && SessionsOpenAtDeal(call, game);
}

struct FeeOfGame {
    QString table;
    int game = 0;
};
BOOST_DESCRIBE_STRUCT(FeeOfGame, (), (table, game))

struct PaidFee {
    QString player;
    int chips = 0;
};
BOOST_DESCRIBE_STRUCT(PaidFee, (), (player, chips))

/// The recorded game of the individual tournament that the call names, into which the caller was dealt.
GameRecord TournamentGameOf(const FunctionCall& call, const Game& game)
{
    std::vector<GameRecord> games = call.services.ledger->GamesOf(call.player, game.table, game.match);
    std::erase_if(games, [&](const GameRecord& record) {
        return record.variante != game.variante || record.modalita != ModalitaGioco::Torneo;
    });
    RequireAllowed(!games.empty(), "NON SEI IN QUESTA PARTITA DEL TORNEO");
    return games.back();
}

/// A repeat of the same game's fee answers as the first did and moves nothing.
void VersaDirittoTorneo(FunctionCall& call)
{
    const Game game = GameOf(call);
    const VarianteTorneo* torneo = call.title.Torneo.Find(game.variante);
    Require(torneo != nullptr, "NESSUN TORNEO PER QUESTA VARIANTE");
    const int fee = call.fields.Int("Chips", torneo->MoltiplicatoreDirittoChips, torneo->MoltiplicatoreDirittoChips);
    const GameRecord record = TournamentGameOf(call, game);
    RequireAllowed(record.everySeatTaken, "TAVOLO DEL TORNEO NON COMPLETO");
    RequireAllowed(IsTournamentTable(call, record), "TAVOLO DEL TORNEO NON VALIDO");
    // The game has started whatever the answer, so the fee is owed like a settlement.
    if (call.db.Run("INSERT OR IGNORE INTO tournament_fees (table_id, game, player, variante, chips) "
                    "VALUES (?, ?, ?, ?, ?)",
                    record.table, record.game, call.player, record.variante, fee) == 1)
        MoveBalance(call.db, call.player, ChipsCode, -qint64(fee));
}

bool IsCalledOff(GameEnding ending)
{
    return ending == GameEnding::Refund || ending == GameEnding::Suspended || ending == GameEnding::Interrupted;
}

/// Only a game that was called off gives its fee back; a repeat answers as the first did and moves nothing.
void SalvagenteTorneo(FunctionCall& call)
{
    const GameRecord record = TournamentGameOf(call, GameOf(call));
    const auto paid =
        call.db.One<int>("SELECT chips FROM tournament_fees WHERE table_id = ? AND game = ? AND player = ?",
                         record.table, record.game, call.player);
    RequireAllowed(paid.has_value() && IsCalledOff(record.ending), "NESSUN INGRESSO DA RIMBORSARE");
    call.fields.Int("Chips", *paid, *paid);
    if (call.db.Run("UPDATE tournament_fees SET refunded = 1 WHERE table_id = ? AND game = ? AND player = ? "
                    "AND refunded = 0",
                    record.table, record.game, call.player) == 1)
        MoveBalance(call.db, call.player, ChipsCode, *paid);
}

/// A client that pays no fee would make the game count for nobody, his own loss included: once the auction opens, the
/// server takes every seat's fee itself, and the clients' own payments are repeats.
void TakeTournamentFees(Call& call, const GamePaid& paid)
{
    const GameRecord& game = paid.game;
    const VarianteTorneo* torneo = call.title.Torneo.Find(game.variante);
    if (!IsTournamentTable(call, game) || !torneo)
        return;
    const int fee = torneo->MoltiplicatoreDirittoChips;
    for (const GameSeat& seat : game.seats) {
        // A record may outlive the account of one of its players.
        if (!call.db.Exists("SELECT 1 FROM players WHERE id = ?", seat.player) ||
            call.db.Run("INSERT OR IGNORE INTO tournament_fees (table_id, game, player, variante, chips) "
                        "VALUES (?, ?, ?, ?, ?)",
                        game.table, game.game, seat.player, game.variante, fee) == 0)
            continue;
        // The room's transaction records the game too, so the balance stops at its floor.
        MoveBalance(call.db, seat.player, ChipsCode,
                    std::max(-qint64(fee), qint64(MinInt) - BalanceOf(call.db, seat.player, ChipsCode)));
    }
}

/// A game that was called off, or that the server's restart broke off, gives back its fees, whether or not the clients
/// ask.
void RefundCalledOffGame(Call& call, const GameEnded& ended)
{
    if (!IsCalledOff(ended.game.ending) || ended.game.modalita != ModalitaGioco::Torneo)
        return;
    for (const auto& [player, chips] : call.db.All<PaidFee>(
             "UPDATE tournament_fees SET refunded = 1 WHERE table_id = ? AND game = ? AND refunded = 0 "
             "RETURNING player, chips",
             ended.game.table, ended.game.game))
        MoveBalance(call.db, player, ChipsCode, chips);
}

const VarianteTorneoTeamDataModel& TeamTournament(const FunctionCall& call, VarianteGioco variante)
{
    const auto* torneo = call.title.TorneoTeam.Find(variante);
    Require(torneo != nullptr, "NESSUN TORNEO TEAM PER QUESTA VARIANTE");
    return *torneo;
}

void DirittoManche(FunctionCall& call)
{
    const int fee = TeamTournament(call, call.fields.Enum<VarianteGioco>("Variante")).GemmeManche;
    Spend(call.db, call.player, GemmeCode, call.fields.Int("Gemme", fee, fee));
}

} // namespace

bool CountsForTournament(Call& call, const GameRecord& game)
{
    if (!IsTournamentTable(call, game))
        return false;
    const auto paid = call.db.One<int>(
        "SELECT count(DISTINCT player) FROM tournament_fees WHERE table_id = ? AND game = ?", game.table, game.game);
    return std::ranges::all_of(game.seats, [](const GameSeat& seat) { return !seat.player.isEmpty(); }) &&
           paid == int(game.seats.size());
}

qint64 FeeGivenBack(Call& call, const GameRecord& game, const QString& player)
{
    return call.db
        .One<qint64>("SELECT chips FROM tournament_fees WHERE table_id = ? AND game = ? AND player = ? "
                     "AND refunded = 1",
                     game.table, game.game, player)
        .value_or(0);
}

qint64 FeeTaken(Call& call, const GameRecord& game, const QString& player)
{
    return call.db
        .One<qint64>("SELECT chips FROM tournament_fees WHERE table_id = ? AND game = ? AND player = ?", game.table,
                     game.game, player)
        .value_or(0);
}

std::optional<QDate> PoolFee(Call& call, VarianteGioco variante)
{
    const auto fee = call.db.One<FeeOfGame>(
        "UPDATE tournament_fees SET pooled = 1 WHERE rowid = (SELECT rowid FROM tournament_fees "
        "WHERE player = ? AND variante = ? AND pooled = 0 AND refunded = 0 ORDER BY rowid LIMIT 1) "
        "RETURNING table_id, game",
        call.player, variante);
    if (!fee)
        return std::nullopt;
    // A record outlives any increment that an honest client posts; one far too late goes into today's pool.
    const std::optional<GameRecord> game = call.services.ledger->Game(fee->table, fee->game);
    return game ? game->dealt.toUTC().date() : call.now.toUTC().date();
}

void AddEntryFees(Services& services)
{
    services.db.Migrate("entry_fees", {Tables, FeesOfGames});
    services.functions.Add("VERSA_DIRITTO_TORNEO_4104", FunctionRefusalsLogged<VersaDirittoTorneo>);
    services.functions.Add("SALVAGENTE_TORNEO_4104", FunctionRefusalsLogged<SalvagenteTorneo>);
    services.functions.Add("DIRITTO_MANCHE_4302", DirittoManche);
    services.hooks.gamePaid.Observe(TakeTournamentFees);
    services.hooks.gameEnded.Observe(RefundCalledOffGame);
}

} // namespace zarn::server
