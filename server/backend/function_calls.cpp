/*
 * Runs the server function that a client names, through the registry in Services, and answers with
 * its result. The argument's size is checked first; if the client asks for an event, the call is
 * then charged to a quota and written to player_events before the function runs.
 */
#include "server/common/record_quota.h"
#include "server/services.h"

namespace zarn::server {
namespace {

constexpr qsizetype MaxArgumentLength = 4096;

constexpr char Tables[] = R"(
    CREATE TABLE player_events (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        time TEXT NOT NULL,
        function TEXT NOT NULL,
        argument TEXT NOT NULL);
    CREATE INDEX player_events_by_player ON player_events (player))";

FunctionReply OnRunFunction(Call& call, const RunFunction& request)
{
    const QString argument = ToJson(request.Argument);
    // The limit is on the serialized text, and holds whether or not an event is kept.
    Require(argument.size() <= MaxArgumentLength, "ARGOMENTO TROPPO LUNGO");
    if (request.GenerateEvent) {
        RequireQuota(call, FunctionEventQuota, argument.size());
        call.db.Run("INSERT INTO player_events VALUES (?, ?, ?, ?)", call.player, call.now, request.Name, argument);
    }

    FunctionReply reply;
    reply.Result = call.services.functions.Run(call, request);
    return reply;
}

} // namespace

void AddFunctionCalls(Services& services)
{
    services.db.Migrate("function_calls", {Tables});
    services.routes.Operation(OnRunFunction);
}

} // namespace zarn::server
