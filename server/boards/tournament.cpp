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

// The games dealt while the tournament was closed or a seat's session of the day was used up, which count for nobody.
constexpr char ClosedGames[] = R"(
    CREATE TABLE tournament_closed_games (
        table_id TEXT NOT NULL,
        game INTEGER NOT NULL,
        PRIMARY KEY (table_id, game)) WITHOUT ROWID)";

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
    call.db.Run("INSERT INTO tournament_sessions VALUES (?1, ?2, ?3, 1, ?4, ?5) "
                "ON CONFLICT DO UPDATE SET played = played + 1, won = won + ?4, points = points + ?5",
                player, day.variante, DayNumber(day.date), won, points);
}

/// The multiplier of the game's bid.
int TableMultiplier(const GameRecord& game)
{
    return GetMoltiplicatore(game.variante, game.bid, game.options.StartAsta);
}

/// A game counts on the session of the day on which the server dealt it, as the client that played it reckons a
/// session that runs past midnight, whatever day a post names.
TournamentDay SessionDayOf(const GameRecord& game)
{
    return {game.variante, game.dealt.toUTC().date()};
}

/// What a game adds to one seat's session.
struct SeatCount {
    int won = 0;
    int points = 0;
};

/// The points of the seat's role and result times the game's multiplier; the leaver's are the abandonment's times the
/// multiplier, without his role's factor. Empty for a seat that the game does not count for.
std::optional<SeatCount> CountOf(const TorneoModel& torneo, const GameRecord& game, const GameSeat& seat)
{
    const qint64 multiplier = TableMultiplier(game);
    const qint64 role = GetFattoreRuolo(seat.role);
    switch (seat.outcome) {
    case SeatOutcome::Won:
    case SeatOutcome::WonByAbandonment:
        return SeatCount{1, Saturated(GetPuntiAbbandonoVince(torneo, seat.role) * multiplier * role)};
    case SeatOutcome::Lost:
        return SeatCount{0, Saturated(GetPuntiPerde(torneo, seat.role) * multiplier * role)};
    case SeatOutcome::Left:
        return game.ending == GameEnding::Abandonment
                   ? std::optional(SeatCount{0, Saturated(torneo.Abbandono * multiplier)})
                   : std::nullopt;
    default:
        return std::nullopt;
    }
}

void PublishSession(Call& call, const QString& player, const TournamentDay& day)
{
    for (const auto& [period, name] : EnumMembers<Period>())
        Publish(call, player, day, period);
}

/// A client tests the opening hours when its player presses play, by the time that it read when its screen opened, and
/// the table fills some time later.
constexpr int OpeningGraceSeconds = 3600;

/// Whether the variant's tournament was open, by the server's clock, when the game was dealt or shortly before.
bool WasOpen(const TorneoModel& torneo, const GameRecord& game)
{
    const auto open = [&](const QDateTime& moment) {
        const QDateTime utc = moment.toUTC();
        return IsSettimanaAbilata(utc.date()) && IsGiornoAbilitato(torneo, game.variante, utc.date()) &&
               IsInOrario(torneo, game.variante, utc.time());
    };
    return torneo.Abilitato && TorneoOf(torneo, game.variante).Abilitato &&
           (open(game.dealt) || open(game.dealt.addSecs(-OpeningGraceSeconds)));
}

/// A game dealt while the tournament was closed, or with a seat whose session of the day was used up, is barred.
void NoteDealtGame(Call& call, const GameDealt& dealt)
{
    const GameRecord& game = dealt.game;
    if (game.modalita != ModalitaGioco::Torneo || !IsFivePlayer(game.variante))
        return;
    const TournamentDay day = SessionDayOf(game);
    if (!WasOpen(call.title.Torneo, game) ||
        std::ranges::any_of(game.seats, [&](const GameSeat& seat) { return IsUsedUp(call, seat.player, day); }))
        call.db.Run("INSERT OR IGNORE INTO tournament_closed_games VALUES (?, ?)", game.table, game.game);
}

/// Every player of a game that counts has it counted when the room records its end, the leaver's penalty included:
/// no client need post it, and none can keep it from counting. A session that the game uses up goes on the boards,
/// since the leaver's client has gone and another client may not say so.
void CountEndedGame(Call& call, const GameEnded& ended)
{
    const GameRecord& game = ended.game;
    const bool played = game.ending == GameEnding::Result || game.ending == GameEnding::Abandonment;
    if (game.modalita != ModalitaGioco::Torneo || !played || !CountsForTournament(call, game))
        return;
    const TournamentDay day = SessionDayOf(game);
    for (const GameSeat& seat : game.seats) {
        const std::optional<SeatCount> count = CountOf(call.title.Torneo, game, seat);
        if (!count || IsUsedUp(call, seat.player, day) ||
            call.db.Run("INSERT OR IGNORE INTO tournament_games VALUES (?, ?, ?)", seat.player, game.table,
                        game.game) == 0)
            continue;
        CountGame(call, seat.player, day, count->won, count->points);
        if (IsUsedUp(call, seat.player, day))
            PublishSession(call, seat.player, day);
    }
}

/// The latest of the player's tournament games of that variant that `fits`, if the server counted it for him, with
/// what it counted. A post of it is taken when it says the same, and moves nothing.
SeatCount CountedGame(Call& call, const QString& player, VarianteGioco variante,
                      const std::function<bool(const GameRecord&)>& fits)
{
    std::optional<GameRecord> latest;
    for (GameRecord& game : call.services.ledger->GamesEndedSince(player, call.now.addDays(-LatestPostDays))) {
        if (game.variante == variante && game.modalita == ModalitaGioco::Torneo && fits(game))
            latest = std::move(game);
    }
    const bool counted =
        latest && call.db.Exists("SELECT 1 FROM tournament_games WHERE player = ? AND table_id = ? AND game = ?",
                                 player, latest->table, latest->game);
    RequireAllowed(counted, "NESSUNA PARTITA DEL TORNEO DA CONTARE");
    return CountOf(call.title.Torneo, *latest, *latest->SeatOf(player)).value();
}

void RequireSame(const Call& call, const SeatCount& count)
{
    call.fields.Int("GIOCATE", 1, 1);
    call.fields.Int("VINTE", count.won, count.won);
    call.fields.Int("PUNTI", count.points, count.points);
}

/// The client posts its own game when it ends.
void PostOwnGame(Call& call, VarianteGioco variante)
{
    RequireSame(call, CountedGame(call, call.player, variante, [&](const GameRecord& game) {
                    const SeatOutcome outcome = game.SeatOf(call.player)->outcome;
                    return outcome == SeatOutcome::Won || outcome == SeatOutcome::Lost ||
                           outcome == SeatOutcome::WonByAbandonment;
                }));
}

/// The master's client posts the penalty of the seat that left a game which the others won by abandonment.
void PostAbandonedGame(Call& call, const QString& leaver, VarianteGioco variante)
{
    const QString table = call.fields.Text("IDTAVOLO");
    RequireSame(call, CountedGame(call, leaver, variante, [&](const GameRecord& game) {
                    return game.table == table && game.ending == GameEnding::Abandonment && game.SeatOf(call.player) &&
                           game.SeatOf(leaver)->outcome == SeatOutcome::Left;
                }));
}

void UpdateStatistica(Call& call)
{
    const QString player = call.KnownPlayer("PLAYFABID");
    const VarianteGioco variante = DayOf(call).variante;
    if (player == call.player)
        PostOwnGame(call, variante);
    else
        PostAbandonedGame(call, player, variante);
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

/// A re-entry begins today's session again once it is used up, and a session of a day that is over stays as it was. A
/// client whose screen read the time before midnight names yesterday's session, and begins today's, which is empty.
void AzzeraStatistica(Call& call)
{
    const TournamentDay named = DayOf(call);
    const TournamentDay today{named.variante, call.now.date()};
    const int paid = call.db.Run(
        "DELETE FROM paid_reentries WHERE rowid = (SELECT rowid FROM paid_reentries WHERE player = ? AND gems = ? "
        "AND variante IN (?, '') ORDER BY variante DESC LIMIT 1)",
        call.OwnId(), GetGemmeRientro(call.title.Torneo, today.variante), today.variante);
    RequireAllowed(paid == 1, "RIENTRO NON PAGATO");
    const bool overnight = named.date != today.date && IsUsedUp(call, call.player, named) &&
                           SessionOf(call, call.player, today).Giocate == 0;
    RequireAllowed(IsUsedUp(call, call.player, today) || overnight, "SESSIONE NON ANCORA FINITA");
    call.db.Run("DELETE FROM tournament_sessions WHERE player = ? AND variante = ? AND day = ?", call.player,
                today.variante, DayNumber(today.date));
}

/// Once for each fee that the player paid at a game of the tournament, into the pool of the day on which that game was
/// dealt, as its session counts it, whatever day the post names.
void IncMontepremi(Call& call)
{
    const VarianteGioco variante = DayOf(call).variante;
    const int fee = GetDirittoTorneo(call.title.Torneo, variante);
    const int chips = call.fields.Int("CHIPS", fee, fee);
    const std::optional<QDate> dealt = PoolFee(call, variante);
    RequireAllowed(dealt.has_value(), "NESSUN INGRESSO DA AGGIUNGERE AL MONTEPREMI");
    call.db.Run("INSERT INTO tournament_pools VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET chips = chips + ?3",
                variante, DayNumber(*dealt), chips);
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
    services.db.Migrate("tournament", {Tables, CountedGames, ReentriesOfVariants, ClosedGames});
    services.routes.Post("/ZARN/Api/Torneo/UpdateStatistica.php", RefusalsLogged<UpdateStatistica>);
    services.routes.Post("/ZARN/Api/Torneo/GetStatistica.php", GetStatistica);
    services.routes.Post("/ZARN/Api/Torneo/AzzeraStatistica.php", RefusalsLogged<AzzeraStatistica>);
    services.routes.Post("/ZARN/Api/Torneo/GetPunti.php", GetPunti);
    services.routes.Post("/ZARN/Api/Torneo/IncMontepremi.php", RefusalsLogged<IncMontepremi>);
    services.routes.Post("/ZARN/Api/Torneo/GetMontepremi.php", GetMontepremi);
    services.functions.Add("RIENTRA_TORNEO_4104", RientraTorneo);
    services.hooks.statisticPosted.Observe(OnStatisticPosted);
    services.hooks.gameDealt.Observe(NoteDealtGame);
    services.hooks.gameEnded.Observe(CountEndedGame);
}

bool SessionsOpenAtDeal(Call& call, const GameRecord& game)
{
    return !call.db.Exists("SELECT 1 FROM tournament_closed_games WHERE table_id = ? AND game = ?", game.table,
                           game.game);
}

} // namespace zarn::server
