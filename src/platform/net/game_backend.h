#pragma once

#include "platform/net/http.h"
#include "platform/wire/backend_messages.h"

namespace zarn {

/// A reply of the game backend, or why there is none.
template <class Reply>
struct BackendResult {
    std::optional<Reply> reply;
    BackendError error;

    explicit operator bool() const { return reply.has_value(); }
    const Reply& operator*() const { return reply.value(); }
    const Reply* operator->() const { return &reply.value(); }
};

/// The error's name and message, for a dialog.
QString ErrorReport(const BackendError& error);

/// The client of the game backend. Its operations are the request records of the wire folder.
class GameBackend : public Owner {
public:
    GameBackend(Scheduler& scheduler, Http& http, QUrl server);

    template <class Request>
    Future<BackendResult<typename Request::Reply>> Call(const Request& request)
    {
        using Result = BackendResult<typename Request::Reply>;
        return Send(Request::Operation, WriteJson(request)).Then(this, [](const HttpResponse& response) {
            Result result;
            if (response.Ok())
                result.reply = FromJson<typename Request::Reply>(response.body);
            if (!result.reply)
                result.error = ErrorOf(response);
            return result;
        });
    }

    /// Proves the sign-in to all three services. Empty until then; never logged or stored.
    const QString& Ticket() const { return ticket_; }
    void SetTicket(QString ticket) { ticket_ = std::move(ticket); }
    /// Called once when a service no longer takes the ticket, as after a new password or at its expiry.
    void OnTicketRefused(std::function<void()> callback) { onTicketRefused_ = std::move(callback); }
    /// A service refused a request that carried `ticket`: forgets the ticket if it is still the one in use.
    void TicketRefused(const QString& ticket);

private:
    Future<HttpResponse> Send(const char* operation, const json::value& request);
    static BackendError ErrorOf(const HttpResponse& response);

    Http& http_;
    QUrl server_;
    QString ticket_;
    std::function<void()> onTicketRefused_;
};

} // namespace zarn
