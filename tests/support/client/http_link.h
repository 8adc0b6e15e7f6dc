#pragma once

#include "platform/base/record.h"
#include "platform/net/http.h"

namespace zarn::test {

/// A client's way to the server. It can record what passes, delay it, and answer in the server's place.
///
/// A request is known by a pattern: a text that occurs in its path, such as "Login2.php" or "GetTime", or the name of
/// the server function that it runs.
class HttpLink final : public Http, private Owner {
public:
    using Server = std::function<Future<HttpResponse>(const HttpRequest&)>;

    HttpLink(Scheduler& scheduler, Server server) : Owner(scheduler), server_(std::move(server)) {}

    Future<HttpResponse> Send(HttpRequest request) override;

    /// Matching requests get this reply and never reach the server.
    void Answer(const QString& pattern, HttpResponse response);
    /// Matching requests fail as if there were no connection.
    void Fail(const QString& pattern) { Answer(pattern, {.transportError = "Connection refused"}); }
    /// Matching requests reach the server, but their replies are lost.
    void LoseReply(const QString& pattern);
    /// Replies to matching requests take this much longer.
    void Delay(const QString& pattern, double seconds);
    /// Removes the rules above.
    void Heal() { rules_.clear(); }
    /// Matching requests are never sent, as by a changed client; Heal keeps this.
    void Withhold(const QString& pattern) { withheld_.push_back(pattern); }

    std::vector<HttpRequest> Sent(const QString& pattern) const;
    /// The form or query fields of the last matching request; none when there was no such request.
    std::map<QString, QString> LastFields(const QString& pattern) const;
    /// The argument of the last call of a server function.
    json::object LastArgument(const QString& function) const;
    void ForgetSent() { sent_.clear(); }

    /// Seconds for each direction.
    double latency = 0.01;
    bool recording = true;

private:
    struct Rule {
        QString pattern;
        std::optional<HttpResponse> response;
        bool reachesServer = true;
        double delay = 0;
    };

    static bool Matches(const HttpRequest& request, const QString& pattern);

    Server server_;
    std::vector<Rule> rules_;
    std::vector<QString> withheld_;
    std::vector<HttpRequest> sent_;
};

} // namespace zarn::test
