// The counts of each player's daily objectives.

#include "core/records/dates.h"
#include "server/services.h"

namespace zarn::server {
namespace {

constexpr char Tables[] = R"(
    CREATE TABLE objectives (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        day TEXT NOT NULL,
        counts TEXT NOT NULL,
        PRIMARY KEY (player, day)))";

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
}

} // namespace

void AddObjectives(Services& services)
{
    services.db.Migrate("objectives", {Tables});
    services.routes.Get("/ZARN/Api/Users/LoadObbiettivi.php", LoadObbiettivi);
    services.routes.Post("/ZARN/Api/Users/SaveObbiettivi.php", SaveObbiettivi);
}

} // namespace zarn::server
