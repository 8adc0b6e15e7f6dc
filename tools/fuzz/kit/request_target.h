#pragma once

#include "support/server/test_server.h"
#include "tools/fuzz/kit/target.h"

namespace zarn::fuzz {

/// Sends the server one request of a signed-in player. An input is "METHOD PATH", the content type and the body, each
/// from a line of its own. The server warns of every failure of its own, which makes that a finding.
class RequestTarget : public Target {
public:
    RequestTarget() { Restart(); }

    void Run(const QByteArray& input) override;

protected:
    using Encoder = std::function<HttpRequest(const Form&)>;

    static constexpr char Address[] = "http://zarn.test";

    static QByteArray InputOf(const HttpRequest& request);
    /// What the first group of `pattern` captures in the sources of one folder, so that new routes are fuzzed unasked.
    static QStringList FindInSources(const QString& pattern, const QString& folder = "server");
    static QStringList Scripts() { return FindInSources(R"re("(/ZARN/[\w/]+\.php)")re"); }

    HttpResponse Send(HttpRequest request);
    /// Learns a request's fields from the refusals that name them, for as long as that gets further.
    QByteArray Complete(const Encoder& encode);

private:
    void Restart();

    VirtualScheduler clock_{StartTime()};
    std::optional<test::TestServer> server_;
    QString ticket_;
    QStringList players_;
    int requests_ = 0;
};

} // namespace zarn::fuzz
