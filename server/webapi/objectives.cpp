// The counts of each player's daily objectives, and their rewards.

#include "core/records/dates.h"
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

/// Each objective pays once a day. Yesterday still counts, for a client that has played past midnight.
void RewardReached(Call& call, QDate day)
{
    if (day != call.now.date() && day != call.now.date().addDays(-1))
        return;
    for (const ObbiettivoDataModel& objective : call.title.ListaObbiettivi.Items) {
        const QString& name = objective.Obbiettivo;
        if (!call.fields.Has(name) || call.fields.Int(name) < objective.Quantita)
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
    // Only the objectives that are configured are posted.
    ForEachField(counts, [&]<class Field>(const char* name, Field& count) {
        if constexpr (std::is_same_v<Field, int>)
            count = call.fields.Has(name) ? call.fields.Int(name, 0) : 0;
    });
    call.db.Run("REPLACE INTO objectives VALUES (?, ?, ?)", call.OwnId(), counts.DATA, ToJson(counts));
    RewardReached(call, call.fields.Date("DATA"));
}

} // namespace

void AddObjectives(Services& services)
{
    services.db.Migrate("objectives", {Tables, RewardTable});
    services.routes.Get("/ZARN/Api/Users/LoadObbiettivi.php", LoadObbiettivi);
    services.routes.Post("/ZARN/Api/Users/SaveObbiettivi.php", SaveObbiettivi);
}

} // namespace zarn::server
