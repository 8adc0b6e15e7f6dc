/*
 * Posts operations to the backend as JSON and keeps the ticket that signs them. Call, in the
 * header, goes through Send, which watches for a refused ticket, and then has ErrorOf explain a
 * response that yields no reply.
 */
#include "platform/net/game_backend.h"

namespace zarn {

QString ErrorReport(const BackendError& error)
{
    return NameOf(error.Code) + ": " + error.Message;
}

GameBackend::GameBackend(Scheduler& scheduler, Http& http, QUrl server)
    : Owner(scheduler), http_(http), server_(std::move(server))
{}

Future<HttpResponse> GameBackend::Send(const char* operation, const json::value& request)
{
    HttpRequest post{.method = "POST",
                     .url = server_.resolved(QUrl(QString(BackendPath) + operation)),
                     .headers = {{"content-type", "application/json"}},
                     .body = SerializeJson(request)};
    if (!ticket_.isEmpty())
        post.headers[TicketHeader] = ticket_.toLatin1();
    // The ticket is captured as it was when the request left. If a refusal arrives after a new
    // sign-in, the two differ and the new ticket stays.
    return http_.Send(std::move(post)).Then(this, [this, ticket = ticket_](const HttpResponse& response) {
        if (response.status == HttpUnauthorized)
            TicketRefused(ticket);
        return response;
    });
}

void GameBackend::TicketRefused(const QString& ticket)
{
    if (ticket.isEmpty() || ticket != ticket_)
        return;
    // Cleared before the callback, so that refusals of other requests with the same ticket stop at
    // the check above, and the callback can set a new ticket without losing it.
    ticket_.clear();
    if (onTicketRefused_)
        onTicketRefused_();
}

BackendError GameBackend::ErrorOf(const HttpResponse& response)
{
    // Call asks for an error after a good status only when the body could not be read as the
    // reply.
    if (response.Ok())
        return {BackendErrorCode::InternalError, "Risposta non leggibile"};
    return FromJson<BackendError>(response.body).value_or(BackendError{.Message = response.ErrorText()});
}

} // namespace zarn
