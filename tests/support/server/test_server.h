#pragma once

#include "server/services.h"

namespace zarn::test {

/// The real server code with the default configuration, on a database in memory and the virtual clock.
class TestServer : private server::Outbox {
public:
    TestServer(VirtualScheduler& scheduler, std::uint64_t seed);

    /// Answers at once, unless a password has to be hashed.
    Future<HttpResponse> Handle(const HttpRequest& request) { return services_.Handle(request); }
    server::Services& Get() { return services_; }
    server::AdminResult Admin(const QStringList& words) { return services_.Admin(words); }

    int Balance(const QString& playerId, const QString& code);
    void SetBalance(const QString& playerId, const QString& code, int amount);
    void SetUserData(const QString& playerId, const QString& key, const QString& value);

    /// Changes what the server goes by, and what the next sign-in receives. Also takes the server's own documents.
    void EditTitleData(const QString& key, const std::function<void(json::value&)>& edit);
    void RemoveTitleData(const QString& key);

    /// Answers the player's id. The display name may be empty.
    QString AddPasswordAccount(const QString& username, const QString& password, const QString& displayName,
                               const QString& email = {});
    void Ban(const QString& playerId, const QString& reason, const std::optional<QDateTime>& until = std::nullopt);

    /// An approved team, founded by the first of its members.
    void AddTeam(const QString& name, const QString& motto, const QStringList& members);

    /// Every mail and SMS so far.
    const std::vector<server::Message>& Sent() const { return sent_; }

private:
    void Send(const server::Message& message) override { sent_.push_back(message); }

    std::vector<server::Message> sent_;
    SeededRandom random_;
    server::Services services_;
};

} // namespace zarn::test
