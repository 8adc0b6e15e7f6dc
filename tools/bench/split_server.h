#pragma once

#include "bench/measures.h"
#include "platform/base/future.h"
#include "platform/rooms/message_link.h"
#include "platform/wire/http_message.h"

#include <QProcess>

namespace zarn::tools {

/// What the server's process holds, in MiB.
struct ServerMemory {
    double residentMiB = 0;
    /// What SQLite took: the server keeps its database in memory, with its record of every game.
    double databaseMiB = 0;
};

/// The clients' clock, which keeps in step with the virtual clock of a server in another process: it never moves past
/// a moment at which the server has work due, nor past a message sent to it that the server has not yet answered.
class LockstepClock;

/// The real server code, on a database in memory and a virtual clock, in a process of its own, so that the memory of
/// the benchmark's process is its clients' alone. The clients reach it through a socket to that process, with the
/// delays of the in-memory links; it ends with this object, or with the benchmark's process.
class SplitServer {
public:
    SplitServer();
    ~SplitServer();
    SplitServer(const SplitServer&) = delete;
    SplitServer& operator=(const SplitServer&) = delete;

    Scheduler& Clock();
    /// False when `limit` passes first.
    bool RunUntil(const std::function<bool()>& condition, Duration limit);

    Future<HttpResponse> Handle(const HttpRequest& request);
    std::unique_ptr<RoomConnector> Connector();
    void SetBalance(const QString& playerId, const QString& code, int amount);
    void SetUserData(const QString& playerId, const QString& key, const QString& value);
    ServerMemory Memory();

private:
    friend class LockstepClock;
    class Connection;
    struct Link;

    /// Hands the server what was sent, runs it up to the clients' time, and posts what it answered.
    void Sync();
    void Write(const QByteArray& frame);
    QByteArray Read();

    std::unique_ptr<LockstepClock> clock_;
    std::shared_ptr<const int> alive_ = std::make_shared<int>();
    int socket_ = -1;
    QProcess process_;
    QByteArray outbox_;
    std::optional<Duration> serverDue_;
    quint32 nextId_ = 0;
    std::map<quint32, Future<HttpResponse>> replies_;
    std::map<quint32, std::shared_ptr<Link>> links_;
};

/// The other end, run as `zarn-bench client-server` by SplitServer: serves the frames on its standard input, which is
/// a socket, until it closes.
json::object ServeSplitClients(const BenchOptions& options);

} // namespace zarn::tools
