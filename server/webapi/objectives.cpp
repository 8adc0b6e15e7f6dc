// The counts of each player's daily objectives, and their rewards. The server counts each game that it refereed; what
// a client posts is kept only up to that count.

#include "core/records/dates.h"
#include "rules/match/obbiettivi.h"
#include "rules/match/risultato.h"
#include "server/services.h"
#include "server/webapi/rewards.h"

namespace zarn::server {
namespace {

constexpr char Tables[] = R"(
    CREATE TABLE objectives (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        day TEXT NOT NULL,
        counts TEXT NOT NULL,
        PRIMARY KEY (player, day)))";

constexpr char RewardTable[] = R"(
    CREATE TABLE objectives_rewarded (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        day TEXT NOT NULL,
        objective TEXT NOT NULL,
        PRIMARY KEY (player, day, objective)) WITHOUT ROWID)";

constexpr char CountedTable[] = R"(
    CREATE TABLE objectives_counted (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        day TEXT NOT NULL,
        objective TEXT NOT NULL,
        count INTEGER NOT NULL,
        PRIMARY KEY (player, day, objective)) WITHOUT ROWID)";

int Counted(Call& call, const QString& player, const QString& day, const QString& objective)
{
    return call.db
        .One<int>("SELECT count FROM objectives_counted WHERE player = ? AND day = ? AND objective = ?", player, day,
                  objective)
        .value_or(0);
}

/// Every seat of a five-player game that ended at the table counts it towards the objectives of its role.
void CountEndedGame(Call& call, const GameEnded& ended)
{
    const GameRecord& game = ended.game;
    if (!IsFivePlayer(game.variante) || game.ending != GameEnding::Result)
        return;
    int totaleCompagni = 0;
    for (const GameSeat& seat : game.seats)
        totaleCompagni += IsCompagni(seat.role) ? seat.points : 0;
    for (const GameSeat& seat : game.seats) {
        if (seat.player.isEmpty())
            continue;
        for (const EnumObbiettiviGiornalieri objective : ObbiettiviOf(seat.role, game.bid, totaleCompagni))
            call.db.Run("INSERT INTO objectives_counted SELECT ?1, ?2, ?3, 1 "
                        "WHERE EXISTS (SELECT 1 FROM players WHERE id = ?1) "
                        "ON CONFLICT DO UPDATE SET count = min(count + 1, ?4)",
                        seat.player, DateToString(call.now.date()), objective, MaxInt);
    }
}

/// Each objective pays once a day. Yesterday still counts, for a client that has played past midnight.
void RewardReached(Call& call, QDate day)
{
    if (day != call.now.date() && day != call.now.date().addDays(-1))
        return;
    const QString date = DateToString(day);
    for (const ObbiettivoDataModel& objective : call.title.ListaObbiettivi.Items) {
        const QString& name = objective.Obbiettivo;
        if (!call.fields.Has(name) || call.fields.Int(name) < objective.Quantita ||
            Counted(call, call.player, date, name) < objective.Quantita)
            continue;
        if (call.db.Run("INSERT OR IGNORE INTO objectives_rewarded VALUES (?, ?, ?)", call.player, DateToString(day),
                        name) == 1) {
            const auto& [kind, amount] = objective.Ricompensa;
            GiveReward(call, call.player, {"Obiettivo raggiunto", objective.Descrizione, EnumTipoPremio(kind), amount});
        }
    }
}

std::optional<std::vector<ObbiettiviDB>> LoadObbiettivi(Call& call)
{
    const auto counts = call.db.One<QString>("SELECT counts FROM objectives WHERE player = ? AND day = ?", call.OwnId(),
                                             DateToString(call.fields.Date("DATA")));
    if (!counts)
        return std::nullopt;
    return std::vector{FromJson<ObbiettiviDB>(*counts).value()};
}

void SaveObbiettivi(Call& call)
{
    ObbiettiviDB counts{.DATA = DateToString(call.fields.Date("DATA"))};
    // Only the objectives that are configured are posted, and none beyond what the server counted.
    ForEachField(counts, [&]<class Field>(const char* name, Field& count) {
        if constexpr (std::is_same_v<Field, int>)
            count = call.fields.Has(name)
                        ? std::min(call.fields.Int(name, 0), Counted(call, call.player, counts.DATA, name))
                        : 0;
    });
    call.db.Run("REPLACE INTO objectives VALUES (?, ?, ?)", call.OwnId(), counts.DATA, ToJson(counts));
    RewardReached(call, call.fields.Date("DATA"));
}

} // namespace

void AddObjectives(Services& services)
{
    services.db.Migrate("objectives", {Tables, RewardTable, CountedTable});
    services.hooks.gameEnded.Observe(CountEndedGame);
    services.routes.Get("/ZARN/Api/Users/LoadObbiettivi.php", LoadObbiettivi);
    services.routes.Post("/ZARN/Api/Users/SaveObbiettivi.php", SaveObbiettivi);
}

} // namespace zarn::server
