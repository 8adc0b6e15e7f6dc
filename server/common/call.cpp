/*
 * Runs a request's handler and makes sure that an exception still ends in a response. Committed
 * sits inside Guarded, so a refusal first leaves the transaction, which undoes the writes, and
 * only then becomes an answer. Resume wraps a step that had to wait in the same two layers.
 */
#include "server/common/call.h"

#include "server/backend/accounts.h"
#include "server/services.h"

namespace zarn::server {
namespace {

/// The game backend explains itself in JSON, the web API in plain text.
Future<HttpResponse> Refused(const QUrl& url, const Refusal& refusal)
{
    // The path alone picks the format, so refusals and unexpected failures both reach a client in
    // the form that it reads.
    HttpResponse response = url.path().startsWith(BackendPath) ? JsonResponse(WriteJson(refusal.error))
                                                               : TextResponse(refusal.error.Message);
    response.status = refusal.status;
    return Future<HttpResponse>::Ready(response);
}

} // namespace

Call::Call(Services& services)
    : services(services), db(services.db), title(services.config.Title()), now(services.Clock().WallClock())
{}

QString Call::OwnId(const QString& field) const
{
    RequireAllowed(fields.PlayerId(field) == player, field + " NON È IL TUO ID");
    return player;
}

QString Call::KnownPlayer(const QString& field) const
{
    return RequireFound(FindProfile(db, fields.PlayerId(field)), field + ": GIOCATORE NON TROVATO").PlayFabId;
}

const Owner* Call::Lifeline() const
{
    return &services;
}

void Call::Resume(const Future<HttpResponse>& answer, const Handler& step)
{
    // The call still holds the time from before the wait.
    now = services.Clock().WallClock();
    // Guarded turns a throwing step into a response too, so `answer` is resolved either way.
    Guarded(url, [&] { return Committed(*this, step); }).Then(&services, [answer](const HttpResponse& response) {
        answer.Resolve(response);
    });
}

HttpResponse TextResponse(const QString& text)
{
    return {.status = 200, .body = text.toUtf8()};
}

HttpResponse JsonResponse(const json::value& value)
{
    return {.status = 200, .body = SerializeJson(value), .contentType = "application/json"};
}

void LogRefusal(const Call& call, const QString& table, const QString& message)
{
    const QString at = table.isEmpty() ? QString() : " at the table " + table;
    qInfo("Refused %s to %s%s: %s", qUtf8Printable(call.url.path()), qUtf8Printable(call.player), qUtf8Printable(at),
          qUtf8Printable(message));
}

Future<HttpResponse> Guarded(const QUrl& url, const std::function<Future<HttpResponse>()>& handler)
{
    try {
        // Only what is thrown before the handler returns is caught here; a step that runs later
        // needs a Guarded of its own.
        return handler();
    } catch (const Refusal& refusal) {
        return Refused(url, refusal);
    } catch (const std::exception& failure) {
        // The cause goes to the log alone, and the client gets a general message.
        qWarning("%s failed: %s", qUtf8Printable(url.path(QUrl::FullyEncoded)), failure.what());
        return Refused(url, {500, {BackendErrorCode::InternalError, "ERRORE DEL SERVER, RIPROVA"}});
    }
}

Future<HttpResponse> Committed(Call& call, const Handler& handler)
{
    Future<HttpResponse> answer;
    // The answer may still be pending at the commit: for a handler that waits, this transaction
    // covers just the part before the wait.
    call.db.Transaction([&] { answer = handler(call); });
    return answer;
}

} // namespace zarn::server
