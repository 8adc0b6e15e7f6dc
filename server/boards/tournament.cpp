// The individual tournament. A player has one session a day in each variant, which a paid re-entry starts again; the
// points of a week, a month or a season are the sum of its days.

#include "core/records/dates.h"
#include "core/records/tournament_rules.h"
#include "rules/stakes.h"
#include "server/backend/stakes.h"
#include "server/backend/tournament_fees.h"
#include "server/backend/wallet.h"
#include "server/boards/leaderboards.h"
#include "server/services.h"

namespace zarn::server {
namespace {

constexpr char Tables[] = R"(
    CREATE TABLE tournament_sessions (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        variante TEXT NOT NULL,
        day INTEGER NOT NULL,
        played INTEGER NOT NULL,
        won INTEGER NOT NULL,
        points INTEGER NOT NULL,
        PRIMARY KEY (player, variante, day)) WITHOUT ROWID;
    CREATE TABLE tournament_pools (
        variante TEXT NOT NULL,
        day INTEGER NOT NULL,
        chips INTEGER NOT NULL,
        PRIMARY KEY (variante, day)) WITHOUT ROWID;
    CREATE TABLE paid_reentries (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        gems INTEGER NOT NULL);
    CREATE INDEX paid_reentries_by_player ON paid_reentries (player))";

// Each recorded game counts once for each of its players, whoever posts it.
constexpr char CountedGames[] = R"(
    CREATE TABLE tournament_games (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        table_id TEXT NOT NULL,
        game INTEGER NOT NULL,
        PRIMARY KEY (player, table_id, game)) WITHOUT ROWID)";

// A re-entry is paid for one variant; those paid before have none and serve any variant of their price.
constexpr char ReentriesOfVariants[] = "ALTER TABLE paid_reentries ADD COLUMN variante TEXT NOT NULL DEFAULT ''";

/// A recorded game is looked for this long after its end, for a client that posts late.
constexpr int LatestPostDays = 2;

struct TournamentDay {
    VarianteGioco variante;
    QDate date;
};

/// A client names the day on which it last read the time. A session that runs past midnight ends on the day on which
/// it began; any other day stands for today.
TournamentDay DayOf(const Call& call)
{
    const Fields& form = call.fields;
    const auto variante = form.Enum<VarianteGioco>("VARIANTE");
    Require(IsFivePlayer(variante), "NESSUN TORNEO PER QUESTA VARIANTE");
    const auto named = std::tuple(form.Int("ANNO"), form.Int("MESE"), form.Int("SETTIMANA"), form.Int("GIORNO", 0, 6));
    const QDate before = call.now.date().addDays(-1);
    const bool yesterday =
        named == std::tuple(before.year(), before.month(), GetSettimanaFromDay(before), GetGiorno(before));
    return {variante, yesterday ? before : call.now.date()};
}

ObbiettivoTorneoDataModel SessionOf(const Call& call, const QString& player, const TournamentDay& day)
{
    return call.db
        .One<ObbiettivoTorneoDataModel>(
            "SELECT ?, played, won, points FROM tournament_sessions WHERE player = ? AND variante = ? AND day = ?",
            GetGiorno(day.date), player, day.variante, DayNumber(day.date))
        .value_or(ObbiettivoTorneoDataModel{.Giorno = GetGiorno(day.date)});
}

bool IsUsedUp(const Call& call, const QString& player, const TournamentDay& day)
{
    return SessionOf(call, player, day).Giocate >= GetMaxPartite(call.title.Torneo, day.variante);
}

/// Empty when the player has no game in the period.
std::optional<int> PointsIn(const Call& call, const QString& player, const TournamentDay& day, Period period)
{
    const DayRange days = PeriodAround(period, day.date);
    const auto sum = *call.db.One<std::optional<qint64>>(
        "SELECT sum(points) FROM tournament_sessions WHERE player = ? AND variante = ? AND day BETWEEN ? AND ?", player,
        day.variante, DayNumber(days.first), DayNumber(days.last));
    return sum ? std::optional(Saturated(*sum)) : std::nullopt;
}

/// On the boards of the session's own day, which may be those of a period that has just ended.
void Publish(Call& call, const QString& player, const TournamentDay& day, Period period)
{
    if (const auto points = PointsIn(call, player, day, period))
        SetScoreOn(call, BoardName::Tournament(day.variante, period), player, *points, day.date);
}

void CountGame(Call& call, const QString& player, const TournamentDay& day, int won, int points)
{
    call.db.Run("INSERT INTO tournament_sessions VALUES (?1, ?2, ?3, ?4, ?5, ?6) "
                "ON CONFLICT DO UPDATE SET played = played + ?4, won = won + ?5, points = points + ?6",
                player, day.variante, DayNumber(day.date), call.fields.Int("GIOCATE", 1, 1), won, points);
}

/// The multiplier of the game's bid.
int TableMultiplier(const GameRecord& game)
{
    return GetMoltiplicatore(game.variante, game.bid, game.options.StartAsta);
}

/// The player's oldest tournament game of that variant that counts and that has not been counted for him yet.
std::optional<GameRecord> UncountedGame(Call& call, const QString& player, VarianteGioco variante,
                                        const std::function<bool(const GameRecord&)>& wanted)
{
    for (const GameRecord& game : call.services.ledger->GamesEndedSince(player, call.now.addDays(-LatestPostDays))) {
        if (game.variante == variante && wanted(game) && CountsForTournament(call, game) &&
            !call.db.Exists("SELECT 1 FROM tournament_games WHERE player = ? AND table_id = ? AND game = ?", player,
                            game.table, game.game))
            return game;
    }
    return std::nullopt;
}

void ClaimGame(Call& call, const QString& player, const GameRecord& game)
{
    call.db.Run("INSERT INTO tournament_games VALUES (?, ?, ?)", player, game.table, game.game);
}

/// The points are those of the seat's role and result, times the game's multiplier.
void CountOwnGame(Call& call, const TournamentDay& day)
{
    RequireAllowed(!IsUsedUp(call, call.player, day), "SESSIONE ESAURITA");
    const auto game = UncountedGame(call, call.player, day.variante, [&](const GameRecord& record) {
        const GameSeat* seat = record.SeatOf(call.player);
        return seat->outcome == SeatOutcome::Won || seat->outcome == SeatOutcome::Lost ||
               seat->outcome == SeatOutcome::WonByAbandonment;
    });
    RequireAllowed(game.has_value(), "NESSUNA PARTITA DEL TORNEO DA CONTARE");
    const GameSeat& seat = *game->SeatOf(call.player);
    const bool won = seat.outcome != SeatOutcome::Lost;
    const TorneoModel& torneo = call.title.Torneo;
    const qint64 points = qint64(won ? GetPuntiAbbandonoVince(torneo, seat.role) : GetPuntiPerde(torneo, seat.role)) *
                          TableMultiplier(*game) * GetFattoreRuolo(seat.role);
    const int vinte = call.fields.Int("VINTE", won ? 1 : 0, won ? 1 : 0);
    const int punti = call.fields.Int("PUNTI", points, points);
    ClaimGame(call, call.player, *game);
    CountGame(call, call.player, day, vinte, punti);
}

/// The master's client posts the penalty of the seat that left a game which the others won by abandonment.
void CountAbandonedGame(Call& call, const QString& leaver, const TournamentDay& day)
{
    const QString table = call.fields.Text("IDTAVOLO");
    const auto game = UncountedGame(call, leaver, day.variante, [&](const GameRecord& record) {
        return record.table == table && record.ending == GameEnding::Abandonment && record.SeatOf(call.player) &&
               record.SeatOf(leaver)->outcome == SeatOutcome::Left;
    });
    RequireAllowed(game.has_value(), "PENALITÀ GIÀ ASSEGNATA");
    const qint64 penalty = qint64(call.title.Torneo.Abbandono) * TableMultiplier(*game);
    const int points = call.fields.Int("PUNTI", penalty, penalty);
    ClaimGame(call, leaver, *game);
    CountGame(call, leaver, day, call.fields.Int("VINTE", 0, 0), points);

    // His own client has gone, and would leave the session unpublished.
    if (IsUsedUp(call, leaver, day)) {
        for (const auto& [period, name] : EnumMembers<Period>())
            Publish(call, leaver, day, period);
    }
}

void UpdateStatistica(Call& call)
{
    const QString player = call.KnownPlayer("PLAYFABID");
    if (player == call.player)
        CountOwnGame(call, DayOf(call));
    else
        CountAbandonedGame(call, player, DayOf(call));
}

std::vector<ObbiettivoTorneoDataModel> GetStatistica(Call& call)
{
    return {SessionOf(call, call.OwnId(), DayOf(call))};
}

std::optional<std::vector<PuntiTorneoModel>> GetPunti(Call& call)
{
    const auto in = [&](Period period) { return PointsIn(call, call.OwnId(), DayOf(call), period); };
    if (!in(Period::Season))
        return std::nullopt;
    return std::vector<PuntiTorneoModel>{{in(Period::Daily).value_or(0), in(Period::Weekly).value_or(0),
                                          in(Period::Monthly).value_or(0), *in(Period::Season)}};
}

/// A client says when its points are published, and the server's own records say how many they are.
void OnStatisticPosted(Call& call, const StatisticValue& statistic)
{
    if (!statistic.StatisticName.startsWith(u"PUNTI_TORNEO_"))
        return;
    LoggingRefusals(call, {}, [&] {
        const Board& board = BoardNamed(statistic.StatisticName);
        // The latest session that is over: today's, or yesterday's if it ended after midnight.
        for (const QDate day : {call.now.date(), call.now.date().addDays(-1)}) {
            const TournamentDay session{board.variante, day};
            if (IsUsedUp(call, call.player, session))
                return Publish(call, call.player, session, *board.period);
        }
        RequireAllowed(false, "SESSIONE NON ANCORA FINITA");
    });
}

/// The variant that a re-entry's call names, if any.
std::optional<VarianteGioco> ReentryVariant(const FunctionCall& call)
{
    if (!call.request.Table || call.request.Table->Variante.isEmpty())
        return std::nullopt;
    const auto variante = EnumNamed<VarianteGioco>(call.request.Table->Variante);
    Require(variante && IsFivePlayer(*variante), "NESSUN TORNEO PER QUESTA VARIANTE");
    return variante;
}

/// A re-entry paid and not yet used by a new session is a credit: a client that lost the reply and presses again
/// pays nothing more for the same session.
void RientraTorneo(FunctionCall& call)
{
    const int price = call.fields.Int("Gemme");
    const auto costsThat = [&](VarianteGioco variante) {
        return GetGemmeRientro(call.title.Torneo, variante) == price;
    };
    const auto variante = ReentryVariant(call);
    Require(variante ? costsThat(*variante) : std::ranges::any_of(FivePlayerVariants, costsThat), "PREZZO NON VALIDO");
    const QString name = variante ? NameOf(*variante) : QString();
    if (call.db.Exists("SELECT 1 FROM paid_reentries WHERE player = ? AND gems = ? AND variante IN (?, '')",
                       call.player, price, name))
        return;
    Spend(call.db, call.player, GemmeCode, price);
    call.db.Run("INSERT INTO paid_reentries VALUES (?, ?, ?)", call.player, price, name);
}

void AzzeraStatistica(Call& call)
{
    const TournamentDay day = DayOf(call);
    const int paid = call.db.Run(
        "DELETE FROM paid_reentries WHERE rowid = (SELECT rowid FROM paid_reentries WHERE player = ? AND gems = ? "
        "AND variante IN (?, '') ORDER BY variante DESC LIMIT 1)",
        call.OwnId(), GetGemmeRientro(call.title.Torneo, day.variante), day.variante);
    RequireAllowed(paid == 1, "RIENTRO NON PAGATO");
    call.db.Run("DELETE FROM tournament_sessions WHERE player = ? AND variante = ? AND day = ?", call.player,
                day.variante, DayNumber(day.date));
}

/// Once for each fee that the player paid at a game of the tournament.
void IncMontepremi(Call& call)
{
    const TournamentDay day = DayOf(call);
    const int fee = GetDirittoTorneo(call.title.Torneo, day.variante);
    const int chips = call.fields.Int("CHIPS", fee, fee);
    RequireAllowed(PoolFee(call, day.variante), "NESSUN INGRESSO DA AGGIUNGERE AL MONTEPREMI");
    call.db.Run("INSERT INTO tournament_pools VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET chips = chips + ?3",
                day.variante, DayNumber(day.date), chips);
}

std::vector<MontepriTorneoDataModel> GetMontepremi(Call& call)
{
    const auto pool = [&](Period period) {
        const DayRange days = PeriodAround(period, call.now.date());
        return Saturated(*call.db.One<qint64>(
            "SELECT ifnull(sum(chips), 0) FROM tournament_pools WHERE variante = ? AND day BETWEEN ? AND ?",
            call.fields.Enum<VarianteGioco>("VARIANTE"), DayNumber(days.first), DayNumber(days.last)));
    };
    return {{pool(Period::Weekly), pool(Period::Monthly), pool(Period::Season)}};
}

} // namespace

void AddTournament(Services& services)
{
    services.db.Migrate("tournament", {Tables, CountedGames, ReentriesOfVariants});
    services.routes.Post("/ZARN/Api/Torneo/UpdateStatistica.php", RefusalsLogged<UpdateStatistica>);
    services.routes.Post("/ZARN/Api/Torneo/GetStatistica.php", GetStatistica);
    services.routes.Post("/ZARN/Api/Torneo/AzzeraStatistica.php", RefusalsLogged<AzzeraStatistica>);
    services.routes.Post("/ZARN/Api/Torneo/GetPunti.php", GetPunti);
    services.routes.Post("/ZARN/Api/Torneo/IncMontepremi.php", RefusalsLogged<IncMontepremi>);
    services.routes.Post("/ZARN/Api/Torneo/GetMontepremi.php", GetMontepremi);
    services.functions.Add("RIENTRA_TORNEO_4104", RientraTorneo);
    services.hooks.statisticPosted.Observe(OnStatisticPosted);
}

} // namespace zarn::server
