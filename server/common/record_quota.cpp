/*
 * Caps the size of a record and how many of one kind a player may leave in a day. Each player and
 * kind share one row, which holds the last day counted and its total.
 */
#include "server/common/record_quota.h"

#include "core/records/dates.h"

namespace zarn::server {

void RequireQuota(Call& call, const RecordQuota& quota, std::optional<qsizetype> bytes)
{
    if (bytes.value_or(call.fields.Size()) > quota.maxBytes)
        throw Refusal{413, {BackendErrorCode::InvalidParams, "DATI TROPPO GRANDI"}};
    // Counts and reads back in one statement. With a `perDay` of 100, the 101st call of a day
    // returns 101 and is refused, while the first of another day starts again at 1.
    const int count = call.db
                          .One<int>("INSERT INTO record_counts VALUES (?1, ?2, ?3, 1) ON CONFLICT DO UPDATE "
                                    "SET count = iif(day = ?3, count + 1, 1), day = ?3 RETURNING count",
                                    call.player, quota.kind, DateToString(call.now.date()))
                          .value();
    if (count > quota.perDay)
        Refuse(BackendErrorCode::TooManyRequests, "LIMITE GIORNALIERO RAGGIUNTO");
}

void AddRecordCounts(Database& db)
{
    db.Migrate("record_counts", {R"(
        CREATE TABLE record_counts (
            player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
            kind TEXT NOT NULL,
            day TEXT NOT NULL,
            count INTEGER NOT NULL,
            PRIMARY KEY (player, kind)) WITHOUT ROWID)"});
}

} // namespace zarn::server
