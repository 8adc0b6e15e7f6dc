// The stock of solitaire deals that somebody has won.

#include "core/records/solitaire_deal.h"
#include "server/services.h"

namespace zarn::server {
namespace {

constexpr char Tables[] = "CREATE TABLE solitaire_deals (id INTEGER PRIMARY KEY, cards TEXT NOT NULL UNIQUE)";

// The stock is bounded by a window of ids, not by a count of rows: see the delete in Add.
constexpr int MostDeals = 10'000;

void Add(Call& call)
{
    const auto deal = DealFromString(call.fields.Text("CARTE"));
    Require(deal.has_value(), "CARTE NON VALIDE");
    // Stores the deal as DealToString writes it, so UNIQUE compares one spelling; a deal already
    // in stock is ignored.
    call.db.Run("INSERT OR IGNORE INTO solitaire_deals (cards) VALUES (?)", DealToString(*deal));
    // With 10,005 as the highest id, ids 1 to 5 go. The newest row stays, so ids keep rising.
    call.db.Run("DELETE FROM solitaire_deals WHERE id <= (SELECT max(id) FROM solitaire_deals) - ?", MostDeals);
}

/// Empty while nobody has won.
QString Get(Call& call)
{
    const int count = call.db.One<int>("SELECT count(*) FROM solitaire_deals").value();
    // With three deals the offset is 0 to 2. With none it is 0, which finds no row.
    const int pick = call.services.random.Between(0, std::max(0, count - 1));
    return call.db.One<QString>("SELECT cards FROM solitaire_deals ORDER BY id LIMIT 1 OFFSET ?", pick).value_or("");
}

} // namespace

void AddSolitaire(Services& services)
{
    services.db.Migrate("solitaire", {Tables});
    services.routes.Get("/ZARN/Api/Solitario/Get.php", Get);
    services.routes.Post("/ZARN/Api/Solitario/Add.php", Add);
}

} // namespace zarn::server
