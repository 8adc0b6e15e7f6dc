#pragma once

#include "server/services.h"

namespace zarn::test {

/// The real server code with the default configuration, on a database in memory and the virtual clock.
class TestServer : private server::Outbox {
public:
    /// With a data folder the database is a file there, and the server can be restarted.
    TestServer(VirtualScheduler& scheduler, std::uint64_t seed, std::optional<QDir> dataFolder = std::nullopt);

    /// Answers at once, unless a password has to be hashed.
    Future<HttpResponse> Handle(const HttpRequest& request) { return services_->Handle(request); }
    server::Services& Get() { return *services_; }
    server::AdminResult Admin(const QStringList& words) { return services_->Admin(words); }
    /// Stops the server as a crash does, and starts it again on the same data folder. Whoever holds a room session
    /// must have dropped it first.
    void Restart();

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
    void Start();

    std::vector<server::Message> sent_;
    VirtualScheduler& scheduler_;
    SeededRandom random_;
    std::optional<QDir> dataFolder_;
    std::optional<server::Services> services_;
};

} // namespace zarn::test
