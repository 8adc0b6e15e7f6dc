// The counts of each player's daily objectives, and their rewards. The server counts each game that it refereed and
// pays each objective that the count reaches; what a client posts is taken and changes nothing.

#include "core/records/dates.h"
#include "rules/match/obbiettivi.h"
#include "rules/match/risultato.h"
#include "server/backend/refereeing.h"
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

/// An objective pays once a day, when the count reaches it.
void Count(Call& call, const QString& player, EnumObbiettiviGiornalieri counted)
{
    const QString day = DateToString(call.now.date());
    const int count = call.db
                          .One<int>("INSERT INTO objectives_counted VALUES (?1, ?2, ?3, 1) ON CONFLICT DO UPDATE "
                                    "SET count = min(count + 1, ?4) RETURNING count",
                                    player, day, counted, MaxInt)
                          .value();
    for (const ObbiettivoDataModel& objective : call.title.ListaObbiettivi.Items) {
        if (objective.Obbiettivo != NameOf(counted) || count < objective.Quantita ||
            call.db.Run("INSERT OR IGNORE INTO objectives_rewarded VALUES (?, ?, ?)", player, day, counted) == 0)
            continue;
        const auto& [kind, amount] = objective.Ricompensa;
        GiveReward(call, player, {"Obiettivo raggiunto", objective.Descrizione, EnumTipoPremio(kind), amount});
    }
}

/// Every seat of a five-player game that ended at the table counts it towards the objectives of its role.
void CountEndedGame(Call& call, const GameEnded& ended)
{
    const GameRecord& game = ended.game;
    // As with the counts, a game at a table whose money is not its mode's reaches no objective.
    if (!IsFivePlayer(game.variante) || game.ending != GameEnding::Result || !HasConfiguredStakes(call.title, game))
        return;
    int totaleCompagni = 0;
    for (const GameSeat& seat : game.seats)
        totaleCompagni += IsCompagni(seat.role) ? seat.points : 0;
    for (const GameSeat& seat : game.seats) {
        // A record may outlive the account of one of its players.
        if (!call.db.Exists("SELECT 1 FROM players WHERE id = ?", seat.player))
            continue;
        for (const EnumObbiettiviGiornalieri objective : ObbiettiviOf(seat.role, game.bid, totaleCompagni))
            Count(call, seat.player, objective);
    }
}

/// The server's own counts of the day.
std::optional<std::vector<ObbiettiviDB>> LoadObbiettivi(Call& call)
{
    ObbiettiviDB counts{.DATA = DateToString(call.fields.Date("DATA"))};
    bool any = false;
    ForEachField(counts, [&]<class Field>(const char* name, Field& count) {
        if constexpr (std::is_same_v<Field, int>) {
            const auto counted =
                call.db.One<int>("SELECT count FROM objectives_counted WHERE player = ? AND day = ? AND objective = ?",
                                 call.OwnId(), counts.DATA, name);
            count = counted.value_or(0);
            any = any || counted.has_value();
        }
    });
    return any ? std::optional(std::vector{counts}) : std::nullopt;
}

/// Takes a post whose fields are as a client sends them.
void SaveObbiettivi(Call& call)
{
    call.OwnId();
    call.fields.Date("DATA");
    for (const ObbiettivoDataModel& objective : call.title.ListaObbiettivi.Items) {
        if (call.fields.Has(objective.Obbiettivo))
            call.fields.Int(objective.Obbiettivo, 0);
    }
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
