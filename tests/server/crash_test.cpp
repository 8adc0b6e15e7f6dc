// The real program, killed while it settles games that it refereed.

#include "server_fixture.h"
#include "support/server/recorded_games.h"
#include "support/server/server_process.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

namespace zarn::test {
namespace {

// Together with the five players these bound the work: at most 120 replies a round plus 5 calls
// under way, over 20 rounds, need no more than 2500 recorded games.
constexpr int Kills = 20;
constexpr int Players = 5;
constexpr int GemsPerWin = 5;
constexpr int ChipsPerWin = 900;
constexpr int MostRepliesUntilKill = 120;

// Runs the server as a separate process over a temporary folder. Requests are asynchronous and
// share one event loop, which returns when no reply is outstanding.
class Crash : public testing::Test {
protected:
    struct Player {
        QString id;
        QString ticket;
        // The balances at the last check. `sent` and `acknowledged` count the wins since then.
        std::map<QString, int> balances;
        int sent = 0;
        int acknowledged = 0;
    };

    template <class Request>
    void Send(const Request& request, const QString& ticket, std::function<void(const HttpResponse&)> done)
    {
        const HttpRequest encoded = OperationRequest(request, server->Url().toString());
        QNetworkRequest message(encoded.url);
        message.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        message.setRawHeader(TicketHeader, ticket.toLatin1());
        QNetworkReply* reply = network->post(message, encoded.body);
        // Raised for each request, so the loop keeps running until the last reply has finished,
        // broken ones included.
        ++pending;
        QObject::connect(reply, &QNetworkReply::finished, [this, reply, done = std::move(done)] {
            // The callback runs before the count is lowered. If it sends the next request,
            // `pending` goes from 1 to 2 and back to 1; the other order would reach 0 and end the
            // loop too early. A broken connection carries no status, which reads as 0.
            done({reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()});
            if (--pending == 0)
                loop.quit();
        });
    }

    void Start()
    {
        // Always the same folder, so the new process opens the database that the killed one left.
        // The network manager is replaced too and brings no old connection along.
        server.emplace(data.path());
        network.emplace();
    }

    /// Games as the rooms would have recorded them, with `players` in the seats: each won one stake and one cash-back.
    void RecordWonGames(int count, const std::vector<QString>& players)
    {
        // A stake less the entry, and one cash-back, at the configured Starter table.
        const OpzioniTavoloModel options = StarterOptions();
        // Opens the server's own database file from the test process, and closes it again when the
        // function returns.
        server::Database db(data.filePath("zarn.sqlite"));
        // One transaction for all the records, rather than a commit for each.
        db.Transaction([&] {
            for (int game = 1; game <= count; ++game) {
                server::GameRecord record{.table = "table",
                                          .game = game,
                                          .idMatch = game,
                                          .variante = VarianteGioco::Monte,
                                          .options = options,
                                          .ending = server::GameEnding::Result};
                for (const QString& player : players)
                    record.seats.push_back(
                        {.player = player, .outcome = server::SeatOutcome::Won, .stakes = 1, .cashBacks = 1});
                RecordGame(db, record);
            }
        });
    }

    /// Settles one game after another until the server is gone.
    void KeepWinning(Player& player)
    {
        const RunFunction win{.Name = "VITTORIA_4104",
                              .Argument = {{"Gemme", GemsPerWin}, {"Chips", ChipsPerWin}},
                              .GenerateEvent = true,
                              .Table = TableContext{"Monte", "Starter", "table", ++matches}};
        // Counted before sending, so a call that dies with the server is still included.
        ++player.sent;
        Send(win, player.ticket, [this, &player](const HttpResponse& response) {
            if (!response.Ok()) {
                // Failures are expected once the kill has happened, when the counter is 0 or
                // below. An earlier one is an error of the server.
                EXPECT_LE(repliesUntilKill, 0) << response.status << ' ' << response.body.toStdString();
                return;
            }
            ++player.acknowledged;
            // Exactly 0 kills the server. Replies that were already on their way push the counter
            // below 0: they still count as acknowledged, but send nothing more.
            if (--repliesUntilKill == 0)
                server->Kill();
            else if (repliesUntilKill > 0)
                KeepWinning(player);
        });
    }

    // Takes the balances by value, because `operator[]` may have to insert a missing currency as
    // 0.
    static void ExpectSettled(Player& player, std::map<QString, int> balances)
    {
        const int gems = balances[GemmeCode] - player.balances[GemmeCode];
        const int wins = gems / GemsPerWin;
        // The one whose reply was lost may have been made or not, but never by half.
        EXPECT_GE(wins, player.acknowledged);
        // With 9 acknowledged and 10 sent, 45 or 50 gems pass. 47 would pass both bounds as 9
        // wins, but fails the exact comparison that follows, and the chips must fit the same
        // number of wins.
        EXPECT_LE(wins, player.sent);
        EXPECT_EQ(gems, wins * GemsPerWin);
        EXPECT_EQ(balances[ChipsCode] - player.balances[ChipsCode], wins * ChipsPerWin);
        // The new balances become the base for the next round, and both counters return to 0.
        player = {player.id, player.ticket, std::move(balances)};
    }

    // Declared first, so it is destroyed last: the folder must outlast the process that works in
    // it.
    QTemporaryDir data;
    std::optional<ServerProcess> server;
    std::optional<QNetworkAccessManager> network;
    QEventLoop loop;
    int pending = 0;
    // Not reset between kills, so later rounds do not name games that were already tried.
    int matches = 0;
    int repliesUntilKill = 0;
};

TEST_F(Crash, EveryAcknowledgedSettlementSurvivesTwentyKills)
{
    Start();
    std::array<Player, Players> players;
    for (int phone = 0; Player & player : players) {
        Send(LoginWithDevice{"ZARN", QString::number(++phone), true}, {}, [&player](const HttpResponse& response) {
            const auto login = Read<LoginReply>(response);
            player = {login.Profile.PlayFabId, login.SessionTicket, login.VirtualCurrency};
        });
    }
    // Waits for all five logins, since the records need the players' ids.
    loop.exec();
    std::vector<QString> ids;
    for (const Player& player : players)
        ids.push_back(player.id);
    // More than twenty kills can take, since each settles at most one game more than was acknowledged.
    RecordWonGames(Kills * (MostRepliesUntilKill + Players), ids);

    // A fixed seed gives the same number of replies before each kill on every run.
    SeededRandom random(1);
    for (int kill = 1; kill <= Kills && !HasFailure(); ++kill) {
        SCOPED_TRACE(testing::Message() << "kill " << kill);
        repliesUntilKill = random.Between(1, MostRepliesUntilKill);
        for (Player& player : players)
            KeepWinning(player);
        // Returns after the kill, once the calls still open have failed or been answered, so the
        // counters no longer change.
        loop.exec();

        Start();
        for (Player& player : players) {
            // Nobody logs in again: the first login's ticket must also survive each restart.
            Send(GetInventory{}, player.ticket, [&player](const HttpResponse& response) {
                ExpectSettled(player, Read<InventoryReply>(response).VirtualCurrency);
            });
        }
        loop.exec();
    }
    // SQLite's own check of the file, which answers "ok" when it finds no damage.
    EXPECT_EQ(server::Database(data.filePath("zarn.sqlite")).One<QString>("PRAGMA integrity_check"), "ok");
}

} // namespace
} // namespace zarn::test
