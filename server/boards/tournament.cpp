// The individual tournament. A player has one session a day in each variant, which a paid re-entry starts again; the
// points of a week, a month or a season are the sum of its days.

#include "core/records/dates.h"
#include "core/records/tournament_rules.h"
#include "server/backend/leavers.h"
#include "server/backend/stakes.h"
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

/// The multiplier of the highest bid.
constexpr qint64 MostTableMultiplier = 3;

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

bool IsTournamentTable(const TableRecord& table, VarianteGioco variante)
{
    return table.settings.Variante == variante && table.settings.Modalita == ModalitaGioco::Torneo;
}

void RequireSeat(const Call& call, VarianteGioco variante)
{
    RequireAllowed(std::ranges::any_of(call.services.tables->TablesOf(call.player),
                                       [&](const TableRecord& table) { return IsTournamentTable(table, variante); }),
                   "NON SEI A UN TAVOLO DI QUESTO TORNEO");
}

void CountOwnGame(Call& call, const TournamentDay& day)
{
    RequireSeat(call, day.variante);
    RequireAllowed(!IsUsedUp(call, call.player, day), "SESSIONE ESAURITA");
    const TorneoModel& torneo = call.title.Torneo;
    const auto [least, most] = std::minmax({0, torneo.Chiamante_Vince, torneo.Chiamante_Perde, torneo.Compagno_Vince,
                                            torneo.Compagno_Perde, torneo.Avversario_Vince, torneo.Avversario_Perde});
    const qint64 multiplier = MostStakes(day.variante);
    CountGame(call, call.player, day, call.fields.Int("VINTE", 0, 1),
              call.fields.Int("PUNTI", least * multiplier, most * multiplier));
}

void CountAbandonedGame(Call& call, const QString& leaver, const TournamentDay& day)
{
    const TableRecord table = TableLeftBy(call, leaver, call.fields.Text("IDTAVOLO"));
    RequireAllowed(IsTournamentTable(table, day.variante), "TAVOLO NON DEL TORNEO");
    const qint64 penalty = call.title.Torneo.Abbandono * MostTableMultiplier;
    const int points = call.fields.Int("PUNTI", std::min<qint64>(penalty, 0), std::max<qint64>(penalty, 0));
    RequireAllowed(ClaimPenalty(call.db, table, leaver, "points"), "PENALITÀ GIÀ ASSEGNATA");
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
    const Board& board = BoardNamed(statistic.StatisticName);
    // The latest session that is over: today's, or yesterday's if it ended after midnight.
    for (const QDate day : {call.now.date(), call.now.date().addDays(-1)}) {
        const TournamentDay session{board.variante, day};
        if (IsUsedUp(call, call.player, session))
            return Publish(call, call.player, session, *board.period);
    }
    RequireAllowed(false, "SESSIONE NON ANCORA FINITA");
}

void NoteReentry(FunctionCall& call)
{
    call.db.Run("INSERT INTO paid_reentries VALUES (?, ?)", call.player, call.fields.Int("Gemme"));
}

void AzzeraStatistica(Call& call)
{
    const TournamentDay day = DayOf(call);
    const int paid = call.db.Run(
        "DELETE FROM paid_reentries WHERE rowid = (SELECT rowid FROM paid_reentries WHERE player = ? AND gems = ?)",
        call.OwnId(), GetGemmeRientro(call.title.Torneo, day.variante));
    RequireAllowed(paid == 1, "RIENTRO NON PAGATO");
    call.db.Run("DELETE FROM tournament_sessions WHERE player = ? AND variante = ? AND day = ?", call.player,
                day.variante, DayNumber(day.date));
}

void IncMontepremi(Call& call)
{
    const TournamentDay day = DayOf(call);
    RequireSeat(call, day.variante);
    const int fee = GetDirittoTorneo(call.title.Torneo, day.variante);
    call.db.Run("INSERT INTO tournament_pools VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET chips = chips + ?3",
                day.variante, DayNumber(day.date), call.fields.Int("CHIPS", fee, fee));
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
    services.db.Migrate("tournament", {Tables});
    services.routes.Post("/ZARN/Api/Torneo/UpdateStatistica.php", UpdateStatistica);
    services.routes.Post("/ZARN/Api/Torneo/GetStatistica.php", GetStatistica);
    services.routes.Post("/ZARN/Api/Torneo/AzzeraStatistica.php", AzzeraStatistica);
    services.routes.Post("/ZARN/Api/Torneo/GetPunti.php", GetPunti);
    services.routes.Post("/ZARN/Api/Torneo/IncMontepremi.php", IncMontepremi);
    services.routes.Post("/ZARN/Api/Torneo/GetMontepremi.php", GetMontepremi);
    services.functions.AddCheck("RIENTRA_TORNEO_4104", NoteReentry);
    services.hooks.statisticPosted.Observe(OnStatisticPosted);
}

} // namespace zarn::server
