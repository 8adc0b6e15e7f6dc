/*
 * Sends the game's web requests and reduces their replies to outcomes. Get, Post and Upload build
 * a request and pass it to Send, which completes the address, adds the player's ticket and watches
 * for a refusal. Operations then read the reply themselves or through Succeeds and ToastIfFailed,
 * which reduce it to a bool.
 */
#include "core/web/back_end_manager.h"

#include "core/core.h"
#include "core/records/dates.h"

namespace zarn {

bool IsNoRecord(const HttpResponse& response)
{
    // An answered request with an empty or null body means no record; a failed transfer never
    // does, so callers can tell the two apart.
    const QByteArray body = response.body.trimmed();
    return response.Ok() && (body.isEmpty() || body == "null");
}

std::optional<int> ReadInt(const HttpResponse& response)
{
    return response.Ok() ? ParseInt(response.Text()) : std::nullopt;
}

Form DateFields(QDate date)
{
    return {{"ANNO", date.year()},
            {"STAGIONE", GetStagione(date)},
            {"MESE", date.month()},
            {"SETTIMANA", GetSettimanaFromDay(date)},
            {"GIORNO", GetGiorno(date)}};
}

BackEndManager::BackEndManager(Core& core) : Owner(core.platform.scheduler), core_(core) {}

const ServerUrl& BackEndManager::Urls() const
{
    return core_.title.Impostazioni.ServerUrl;
}

Future<HttpResponse> BackEndManager::Send(HttpRequest request)
{
    request.url = core_.platform.deployment.Resolve(request.url);
    // The ticket is captured with the request. By the time a 401 arrives the session may hold a
    // newer one, and the refusal must name the ticket that was really sent.
    const QString ticket = core_.backend.Ticket();
    if (!ticket.isEmpty())
        request.headers[TicketHeader] = ticket.toLatin1();
    return core_.platform.http.Send(std::move(request)).Then(this, [this, ticket](const HttpResponse& response) {
        // The response is passed on even when refused, so the caller sees the failure; nothing is
        // sent again here.
        if (response.status == HttpUnauthorized)
            core_.backend.TicketRefused(ticket);
        return response;
    });
}

Future<HttpResponse> BackEndManager::Get(const QString& address, const Form& query)
{
    return Send(GetRequest(address, query));
}

Future<HttpResponse> BackEndManager::Post(const QString& address, const Form& form)
{
    return Send(PostRequest(address, form));
}

Future<HttpResponse> BackEndManager::Upload(const QString& address, const QString& field, const QString& fileName,
                                            const QImage& image, const Form& form)
{
    return Send(MultipartRequest(address, form, {field, fileName + ".png", "image/png", EncodeImage(image)}));
}

Future<bool> BackEndManager::Succeeds(const Future<HttpResponse>& response)
{
    return response.Then(this, std::mem_fn(&HttpResponse::Ok));
}

Future<bool> BackEndManager::ToastIfFailed(const Future<HttpResponse>& response)
{
    return response.Then(this, [this](const HttpResponse& reply) {
        if (!reply.Ok())
            core_.dialogs.Toast("ERRORE" + (' ' + reply.ErrorText()), 4);
        return reply.Ok();
    });
}

Form BackEndManager::Signed(Form fields) const
{
    // Inserted at the front, so the caller's fields keep their order after the id and name.
    fields.insert(fields.begin(), {{"PLAYFABID", core_.player.Id()}, {"DISPLAYNAME", core_.player.DisplayName}});
    return fields;
}

} // namespace zarn
