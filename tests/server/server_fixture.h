#pragma once

#include "support/printers.h"
#include "support/server/recorded_games.h"
#include "support/server/test_server.h"

namespace zarn::test {

/// Somebody who sends requests. A default one has no ticket.
struct Caller {
    QString id;
    QString ticket;
};

inline constexpr char ServerAddress[] = "http://zarn.test:7440";

HttpRequest WithTicket(HttpRequest request, const Caller& caller);

template <class Request>
HttpRequest OperationRequest(const Request& request, const QString& server = ServerAddress)
{
    return {"POST", QUrl(server + BackendPath + Request::Operation), {}, ToJson(request).toUtf8()};
}

/// The JSON of a successful response; fails the test on any other.
template <class T>
T Read(const HttpResponse& response)
{
    const auto value = response.Ok() ? FromJson<T>(response.body) : std::nullopt;
    EXPECT_TRUE(value) << response.status << ' ' << response.body.toStdString();
    return value.value_or(T{});
}

/// The code of a backend's refusal; empty for a success.
std::optional<BackendErrorCode> ErrorOf(const HttpResponse& response);

/// A room service that says what the test wants it to.
struct GivenTables : server::TableDirectory {
    std::vector<server::TableRecord> TablesOf(const QString&) const override { return tables; }

    std::vector<server::TableRecord> tables;
};

/// A server in memory, and requests that return their response.
class ServerFixture : public testing::Test {
protected:
    /// Signs in on the device of that name, as a new player with that nickname the first time.
    Caller SignUp(const QString& name);
    LoginReply SignInAgain(const QString& name);

    HttpResponse Send(const Caller& caller, const HttpRequest& request);
    HttpResponse Get(const Caller& caller, const QString& path, const Form& query = {});
    HttpResponse Post(const Caller& caller, const QString& path, const Form& form = {});
    HttpResponse Delete(const Caller& caller, const QString& path, const Form& query);

    template <class Request>
    HttpResponse Ask(const Caller& caller, const Request& request)
    {
        return Send(caller, OperationRequest(request));
    }

    /// Every row of every table, to show that a request changed nothing.
    QStringList Snapshot();

    /// The amounts waiting in the player's rewards box, smallest first.
    std::vector<int> Rewards(const Caller& player);
    /// A tournament script of that variant, for the day that lies so many days before today.
    HttpResponse TournamentScript(const Caller& caller, const QString& name, Form form, int daysAgo = 0,
                                  const QString& variante = "Monte");

    /// As if the room service had relayed the whole game: its deal, then its end as the record has it, which the
    /// areas that follow the ends of games hear.
    void Referee(const server::GameRecord& game);
    /// An ended game at the table that the call names, as the rooms would have refereed it: fill in its seats and
    /// Record it.
    server::GameRecord Game(const TableContext& table, const OpzioniTavoloModel& options = StarterOptions());
    /// One seat, for a game of this player alone.
    server::GameRecord Game(const TableContext& table, const Caller& player, server::SeatOutcome outcome, int stakes,
                            int cashBacks = 0, const OpzioniTavoloModel& options = StarterOptions());
    void Record(const server::GameRecord& game) { RecordGame(server.Get().db, game); }

    VirtualScheduler clock{QDateTime(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC)};
    GivenTables rooms;
    TestServer server{clock, 1};
    int games = 0;

    ServerFixture() { server.Get().tables = &rooms; }
};

} // namespace zarn::test
