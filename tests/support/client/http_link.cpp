/*
 * Carries requests to a server function in the same process, with simulated delays and failures.
 * Send logs the request, picks its rule at once and lets the scheduler deliver both the request
 * and the reply. Answer, LoseReply and Delay add rules, which must be in place before the request
 * they concern. Sent, LastFields and LastArgument read the log.
 */
#include "support/client/http_link.h"

#include "platform/wire/backend_messages.h"

#include <QUrlQuery>

namespace zarn::test {

Future<HttpResponse> HttpLink::Send(HttpRequest request)
{
    if (recording)
        sent_.push_back(request);
    // The first matching rule wins, so rules for the same pattern do not combine.
    const auto found = std::ranges::find_if(rules_, [&](const Rule& rule) { return Matches(request, rule.pattern); });
    Rule rule = found == rules_.end() ? Rule{} : *found;
    // A withheld pattern overrides the whole rule, its delay included.
    if (std::ranges::any_of(withheld_, [&](const QString& pattern) { return Matches(request, pattern); }))
        rule = {.response = HttpResponse{.transportError = "Connection refused"}, .reachesServer = false};

    Future<HttpResponse> reply;
    const auto deliver = [this, reply, rule](const HttpResponse& response) {
        // The rule's response replaces the server's. With a latency of 0.1 and a delay of 2, the
        // reply comes 2.2 seconds after Send if the server answers at once.
        After(latency + rule.delay, [reply, response = rule.response.value_or(response)] { reply.Resolve(response); });
    };
    After(latency, [this, deliver, rule, request = std::move(request)] {
        if (rule.reachesServer)
            server_(request).Then(this, deliver);
        else
            deliver({});
    });
    return reply;
}

void HttpLink::Answer(const QString& pattern, HttpResponse response)
{
    rules_.push_back({.pattern = pattern, .response = std::move(response), .reachesServer = false});
}

void HttpLink::LoseReply(const QString& pattern)
{
    // Unlike Answer, this does not turn reachesServer off: the server can act on a request whose
    // reply the client never sees.
    rules_.push_back({.pattern = pattern, .response = HttpResponse{.transportError = "Connection closed"}});
}

void HttpLink::Delay(const QString& pattern, double seconds)
{
    rules_.push_back({.pattern = pattern, .delay = seconds});
}

std::vector<HttpRequest> HttpLink::Sent(const QString& pattern) const
{
    std::vector<HttpRequest> matching;
    std::ranges::copy_if(sent_, std::back_inserter(matching),
                         [&](const HttpRequest& request) { return Matches(request, pattern); });
    return matching;
}

std::map<QString, QString> HttpLink::LastFields(const QString& pattern) const
{
    std::map<QString, QString> fields;
    if (const auto matching = Sent(pattern); !matching.empty()) {
        const HttpRequest& request = matching.back();
        // Fields come from the address if it has a query, else from the body read as a form. A
        // repeated name keeps its last value.
        const QUrlQuery query = request.url.hasQuery() ? QUrlQuery(request.url) : QUrlQuery(QString(request.body));
        for (const auto& [name, value] : query.queryItems(QUrl::FullyDecoded))
            fields[name] = value;
    }
    return fields;
}

json::object HttpLink::LastArgument(const QString& function) const
{
    const auto matching = Sent(function);
    // The latest match must be a function call, since a body that does not parse has no value to
    // take.
    return matching.empty() ? json::object() : FromJson<RunFunction>(matching.back().body).value().Argument;
}

bool HttpLink::Matches(const HttpRequest& request, const QString& pattern)
{
    const QString path = request.url.path();
    // Part of a path is enough, but a function's name must match in full, because the quotes
    // enclose it. The body must have no blank after the colon.
    return path.contains(pattern) ||
           (path.endsWith(RunFunction::Operation) && request.body.contains("\"Name\":\"" + pattern.toUtf8() + '"'));
}

} // namespace zarn::test
