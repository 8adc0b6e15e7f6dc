// Games started and won, by variant and mode.

#include "core/records/statistics.h"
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

/// "null" tells the client that it may post the counts of its older copy.
std::optional<std::vector<StatisticaDataModel>> Get(Call& call)
{
    auto rows = call.db.All<StatisticaDataModel>(
        "SELECT variante, modalita, started, won FROM game_counts WHERE player = ?", call.OwnId());
    return rows.empty() ? std::nullopt : std::optional(std::move(rows));
}

void Aggiorna(Call& call)
{
    const Fields& form = call.fields;
    call.db.Run("REPLACE INTO game_counts VALUES (?, ?, ?, ?, ?)", call.OwnId(), form.Enum<VarianteGioco>("VARIANTE"),
                form.Enum<ModalitaGioco>("MODALITA"), form.Int("INIZIATE", 0), form.Int("VITTORIE", 0));
}

void Add(Call& call)
{
    const Fields& form = call.fields;
    const GamesCounted games{form.Enum<VarianteGioco>("VARIANTE"), form.Enum<ModalitaGioco>("MODALITA"),
                             form.Int("INIZIATE", -1, 1), form.Int("VITTORIE", 0, 1)};
    call.db.Run("INSERT INTO game_counts VALUES (?1, ?2, ?3, max(?4, 0), ?5) ON CONFLICT DO UPDATE "
                "SET started = min(max(started + ?4, 0), ?6), won = min(won + ?5, ?6)",
                call.OwnId(), games.variante, games.modalita, games.started, games.won, MaxInt);
    call.services.hooks.gamesCounted.Notify(call, games);
}

} // namespace

void AddGameCounts(Services& services)
{
    services.db.Migrate("game_counts", {Tables});
    services.routes.Get("/ZARN/Api/Statistiche/Get.php", Get);
    services.routes.Post("/ZARN/Api/Statistiche/Aggiorna.php", Aggiorna);
    services.routes.Post("/ZARN/Api/Statistiche/Add.php", Add);
}

} // namespace zarn::server
