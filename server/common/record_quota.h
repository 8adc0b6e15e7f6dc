#pragma once

#include "server/common/call.h"

namespace zarn::server {

/// How much of one kind of record a player may leave on the server: each one of at most `maxBytes`, and `perDay` of
/// them in a server day. Both are well above what an honest client sends.
struct RecordQuota {
    QString kind;
    qsizetype maxBytes = 0;
    int perDay = 0;
};

/// Refuses with 413 a record larger than its quota and with 429 one beyond the day's count, and counts it otherwise.
/// A refusal later in the same request undoes the count with the rest, so a refused record is neither kept nor
/// counted. `bytes` is what the record takes; by default, all that the request's fields carry.
void RequireQuota(Call& call, const RecordQuota& quota, std::optional<qsizetype> bytes = std::nullopt);

/// A store purchase, as the client records it and as it claims its gems: far more than anybody buys in a day. Checked
/// where the purchases enter, so their handlers need not ask.
inline const RecordQuota PurchaseQuota{"purchase", 4 * 1024, 100};
/// A named function's call that the client asks to be recorded: a few for each game, spin or conversion. Checked where
/// the call is recorded.
inline const RecordQuota FunctionEventQuota{"function event", 4 * 1024, 5000};

/// Keeps the daily counts. The area that adds them calls it once.
void AddRecordCounts(Database& db);

} // namespace zarn::server
