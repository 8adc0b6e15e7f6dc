#pragma once

#include "core/records/app_title.h"
#include "platform/base/future.h"
#include "server/common/database.h"
#include "server/common/fields.h"

namespace zarn::server {

class Services;

/// What a handler is given. All that it writes is one transaction, which a Refusal undoes.
struct Call {
    explicit Call(Services& services);

    /// The id in `field`, which must be that of the ticket's player.
    QString OwnId(const QString& field = "PLAYFABID") const;
    /// The id in `field`, which must be that of some player.
    QString KnownPlayer(const QString& field) const;

    /// For a handler that has to wait: `step(Call&, const T&)` gives the answer, in a transaction of its own. Other
    /// requests run in between, so read again whatever may have changed.
    template <class T, class Step>
    Future<HttpResponse> After(const Future<T>& awaited, Step step) const;

    Services& services;
    Database& db;
    const AppTitle& title;
    /// The server's time, in UTC.
    QDateTime now;
    /// Empty for an admin command and for timed work.
    QUrl url;
    /// The ticket's player; empty where no ticket is needed.
    QString player;
    /// The address that the request came from; empty in memory and for the server's own work.
    QString peer;
    Fields fields;
    /// The request of a backend operation.
    json::value body;

private:
    const Owner* Lifeline() const;
    void Resume(const Future<HttpResponse>& answer, const std::function<Future<HttpResponse>(Call&)>& step);
};

using Handler = std::function<Future<HttpResponse>(Call&)>;

HttpResponse TextResponse(const QString& text);
HttpResponse JsonResponse(const json::value& value);

/// Runs a handler and turns its result into the response: nothing into an empty text, a QString or a number into
/// plain text, a record or a list into JSON, an empty optional into "null". An HttpResponse goes as it is.
template <class Function, class... Arguments>
Future<HttpResponse> Respond(const Function& handler, Arguments&... arguments)
{
    using Result = std::invoke_result_t<Function, Arguments&...>;
    using Answer = Future<HttpResponse>;
    if constexpr (std::is_void_v<Result>) {
        handler(arguments...);
        return Answer::Ready(TextResponse({}));
    } else if constexpr (std::is_same_v<Result, Answer>) {
        return handler(arguments...);
    } else if constexpr (std::is_same_v<Result, HttpResponse>) {
        return Answer::Ready(handler(arguments...));
    } else if constexpr (std::is_same_v<Result, QString>) {
        return Answer::Ready(TextResponse(handler(arguments...)));
    } else {
        return Answer::Ready(JsonResponse(WriteJson(handler(arguments...))));
    }
}

/// Says in the log who was refused what, and at which table (none when `table` is empty).
void LogRefusal(const Call& call, const QString& table, const QString& message);

/// Runs `body`; a refusal that comes out of it is written to the log as LogRefusal does, then goes on.
template <class Body>
decltype(auto) LoggingRefusals(const Call& call, const QString& table, Body&& body)
{
    try {
        return body();
    } catch (const Refusal& refusal) {
        LogRefusal(call, table, refusal.error.Message);
        throw;
    }
}

/// A script whose refusals go to the log, with the table that the request names in IDTAVOLO if it names one.
template <auto Handler>
auto RefusalsLogged(Call& call)
{
    const QString table = call.fields.Has("IDTAVOLO") ? call.fields.Text("IDTAVOLO") : QString();
    return LoggingRefusals(call, table, [&] { return Handler(call); });
}

/// Runs `handler`, and answers for it when it refuses or fails.
Future<HttpResponse> Guarded(const QUrl& url, const std::function<Future<HttpResponse>()>& handler);
/// Runs `handler` in a transaction. Its answer is returned only once that is committed.
Future<HttpResponse> Committed(Call& call, const Handler& handler);

template <class T, class Step>
Future<HttpResponse> Call::After(const Future<T>& awaited, Step step) const
{
    const Future<HttpResponse> answer;
    awaited.Then(Lifeline(), [answer, step = std::move(step), later = *this](const T& value) mutable {
        later.Resume(answer, [&](Call& call) { return Respond(step, call, value); });
    });
    return answer;
}

} // namespace zarn::server
