// The real program, over real sockets.

#include "platform/base/files.h"
#include "platform/rooms/protocol.h"
#include "server/backend/accounts.h"
#include "server/common/connection_slots.h"
#include "server_fixture.h"
#include "support/server/recorded_games.h"
#include "support/server/server_process.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

namespace zarn::test {
namespace {

using testing::HasSubstr;

// The server processes, the admin commands and the tests' own database connections all work on one
// temporary folder, which is how each sees what another wrote.
class Program : public testing::Test {
protected:
    // Blocks the test by running a local event loop until the reply has finished. Error statuses
    // come back like any other, with their body; if no HTTP answer arrived at all, the status
    // attribute is empty and toInt makes it 0.
    HttpResponse Send(const HttpRequest& request)
    {
        QNetworkRequest message(request.url);
        message.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        // These come after the content type and may include Host, which is how a test can pose as
        // a proxy.
        for (const auto& [name, value] : request.headers)
            message.setRawHeader(name, value);
        const std::unique_ptr<QNetworkReply> reply(network.sendCustomRequest(message, request.method, request.body));
        QEventLoop loop;
        QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
    }

    // The ticket stays empty for calls made before signing in, such as the logins themselves.
    template <class Request>
    HttpResponse Ask(const ServerProcess& server, const Request& request, const QString& ticket = {})
    {
        return Send(WithTicket(OperationRequest(request, server.Url().toString()), {.ticket = ticket}));
    }

    // The device is the same on each call, so signing in again returns to the same player with
    // fresh balances and title data.
    LoginReply SignIn(const ServerProcess& server)
    {
        return Read<LoginReply>(Ask(server, LoginWithDevice{"ZARN", "phone", true}));
    }

    /// The exit status, and all that was printed.
    std::pair<int, std::string> Run(const QStringList& arguments)
    {
        QProcess process;
        // Errors and normal output end up in one text, so a test can search it and count its lines
        // without knowing which stream was used.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(ServerProcess::Program(), QStringList{"--data", data.path()} + arguments);
        // Waits for the program to exit by itself, so this suits admin commands and starts that
        // must fail, not a server that keeps running.
        process.waitForFinished();
        return {process.exitCode(), process.readAll().toStdString()};
    }

    QTemporaryDir data;
    // Built from the path of the folder, so it has to be declared after it.
    DiskFiles files{data.path()};
    QNetworkAccessManager network;
};

// Each win is acknowledged before the kill, so the second process has to find all of them on disk.
TEST_F(Program, AcknowledgedWritesSurviveAKill)
{
    ServerProcess first(data.path());
    LoginReply login = SignIn(first);
    const RunFunction win{.Name = "VITTORIA_4104",
                          .Argument = {{"Gemme", 5}, {"Chips", 900}},
                          .Table = TableContext{"Monte", "Starter", "table", 1}};
    {
        // Twenty games that the rooms refereed, under one match number.
        server::Database db(data.filePath("zarn.sqlite"));
        for (int game = 1; game <= 20; ++game)
            RecordGame(db, {.table = "table",
                            .game = game,
                            .idMatch = 1,
                            .variante = VarianteGioco::Monte,
                            .options = StarterOptions(),
                            .seats = {{.player = login.Profile.PlayFabId,
                                       .outcome = server::SeatOutcome::Won,
                                       .stakes = 1,
                                       .cashBacks = 1}},
                            .ending = server::GameEnding::Result});
    }
    // The same request goes out twenty times, and each answer must be a success before the kill,
    // or the final sum would prove nothing.
    for (int game = 0; game < 20; ++game)
        ASSERT_TRUE(Ask(first, win, login.SessionTicket).Ok());
    first.Kill();

    // The second server takes the port of the first, and the ticket that the first one issued is
    // used again below.
    const ServerProcess second(data.path(), first.Url().port());
    // The manager keeps finished connections for reuse by host and port. With the address
    // unchanged, it could otherwise pick one that died with the first process.
    network.clearConnectionCache();
    auto inventory = Read<InventoryReply>(Ask(second, GetInventory{}, login.SessionTicket));
    // Twenty wins of 900 add 18000 chips to the balance seen at sign-in; a single lost write would
    // leave it 900 short.
    EXPECT_EQ(inventory.VirtualCurrency[ChipsCode], login.VirtualCurrency[ChipsCode] + 20 * 900);
}

TEST_F(Program, AdminWorksWhetherOrNotTheServerRuns)
{
    ServerProcess server(data.path());
    const QString id = SignIn(server).Profile.PlayFabId;
    EXPECT_THAT(Run({"admin", "credit", id, "GT", "30"}), testing::Pair(0, HasSubstr("now has 30 GT")));
    // The running server must show what another process has just written: a new sign-in reads 30.
    EXPECT_EQ(SignIn(server).VirtualCurrency[GettoniCode], 30);
    server.Kill();
    // With the server gone the command works on the folder alone, and a negative amount takes
    // away: 30 - 5 = 25.
    EXPECT_THAT(Run({"admin", "credit", id, "GT", "-5"}), testing::Pair(0, HasSubstr("now has 25 GT")));
    EXPECT_THAT(Run({"admin", "help"}), testing::Pair(0, HasSubstr("credit PLAYER CURRENCY AMOUNT")));
}

TEST_F(Program, BadArgumentsGetOneClearLine)
{
    // Has to stay alive through the loop: it occupies the address that the "cannot listen" case
    // asks for, and supplies a real player for the currency case.
    const ServerProcess server(data.path());
    const std::vector<std::pair<QStringList, const char*>> cases{
        {{"--frobnicate"}, "unknown argument"},
        {{"--listen"}, "needs a value"},
        {{"--listen", "7440"}, "ADDRESS:PORT"},
        {{"--listen", server.Url().authority()}, "cannot listen"},
        {{"admin", "frobnicate"}, "no command"},
        {{"admin", "credit", "Anna"}, "Usage: admin credit"},
        {{"admin", "credit", "Anna", "GM", "5"}, "No player"},
        {{"admin", "credit", SignIn(server).Profile.PlayFabId, "EUR", "5"}, "VALUTA NON VALIDA"},
    };
    for (const auto& [arguments, reason] : cases) {
        const auto [status, output] = Run(arguments);
        EXPECT_EQ(status, 1) << reason;
        EXPECT_THAT(output, HasSubstr(reason));
        // Both streams are merged, so one newline means that the reason is the whole output, with
        // no usage text or log lines around it.
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
}

TEST_F(Program, TheOperatorsFilesReplaceTheDefaults)
{
    // The {server} mark is filled in at sign-in with the address by which the client reached the
    // server, so the same file gives different links below.
    ASSERT_TRUE(files.Write("config/04104_DIZIONARIO.json", R"({"ServerUrl": "{server}/words/"})"));
    const ServerProcess server(data.path());
    EXPECT_EQ(SignIn(server).TitleData["04104_DIZIONARIO"],
              QString(R"({"ServerUrl":"%1/words/"})").arg(server.Url().toString()));
    // Behind a proxy that ends TLS, on whatever port it listens.
    HttpRequest proxied = OperationRequest(LoginWithDevice{"ZARN", "phone", true}, server.Url().toString());
    // The link must take its host and port from Host and its scheme from X-Forwarded-Proto, though
    // the request itself still goes to the local address over plain HTTP.
    proxied.headers["Host"] = "zarn.example.org:8443";
    proxied.headers["X-Forwarded-Proto"] = "https";
    EXPECT_EQ(Read<LoginReply>(Send(proxied)).TitleData["04104_DIZIONARIO"],
              R"({"ServerUrl":"https://zarn.example.org:8443/words/"})");

    // The first text is not JSON at all; the second parses, but holds text in Count. Either way
    // the program must exit with 1 and name the file.
    for (const char* broken : {"{", R"({"Count": "six"})"}) {
        ASSERT_TRUE(files.Write("config/PRODOTTI.json", broken));
        // Port 0 lets the system choose a free port, so a port already in use cannot be what stops
        // the start.
        EXPECT_THAT(Run({"--listen", "127.0.0.1:0"}), testing::Pair(1, HasSubstr("PRODOTTI.json")));
    }
}

TEST_F(Program, ChecksARealHashAndMailsToTheOutboxFolderForItsOwnerAlone)
{
    // A folder that the operator made, which others may look into.
    const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                      QFile::ReadOther | QFile::ExeOther;
    // With the folder itself open to others, the privacy checked at the end has to come from the
    // permissions of each file and of the outbox.
    ASSERT_TRUE(QFile::setPermissions(data.path(), open));
    const ServerProcess server(data.path());
    SeededRandom random(1);
    server::Passwords passwords(random, {}, server::PasswordCost::Real);
    server::Database db(data.filePath("zarn.sqlite"));
    // The test hashes the password itself and writes it straight into the server's database, so
    // the sign-ins below check a hash that another process made.
    server::SetCredentials(db, SignIn(server).Profile.PlayFabId, "39333", passwords.HashNow("segreto"),
                           "a@example.org");

    EXPECT_EQ(ErrorOf(Ask(server, LoginWithPassword{"ZARN", "39333", "wrong"})),
              BackendErrorCode::InvalidUsernameOrPassword);
    EXPECT_TRUE(Ask(server, LoginWithPassword{"ZARN", "39333", "segreto"}).Ok());

    // Should the hashing process be killed, the server hashes by itself.
    QFile children(QString("/proc/%1/task/%1/children").arg(server.ProcessId()));
    ASSERT_TRUE(children.open(QIODevice::ReadOnly));
    const QByteArray helpers = children.readAll().trimmed();
    ASSERT_TRUE(!helpers.isEmpty() && !helpers.contains(' ')) << helpers.toStdString();
    // Guards the kill below: toInt gives 0 for text that is not a number, and kill with 0 would
    // signal the test's own process group.
    ASSERT_GT(helpers.toInt(), 1);
    ASSERT_EQ(kill(helpers.toInt(), SIGKILL), 0);
    EXPECT_TRUE(Ask(server, LoginWithPassword{"ZARN", "39333", "segreto"}).Ok());

    EXPECT_TRUE(Ask(server, SendRecoveryEmail{"ZARN", "a@example.org"}).Ok());
    const QStringList mail = QDir(data.filePath("outbox")).entryList(QDir::Files);
    // Exactly one file, so the message read next is the one just asked for.
    ASSERT_EQ(mail.size(), 1);
    EXPECT_TRUE(files.Read("outbox/" + mail.first())->startsWith("To: a@example.org\n"));

    const auto others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    QStringList paths{data.filePath("outbox"), data.filePath("outbox/" + mail.first())};
    for (const QFileInfo& file : QDir(data.path()).entryInfoList(QDir::Files))
        paths << file.filePath();
    // Two paths are the outbox and its message, so at least two more files must lie directly in
    // the data folder, or the loop would check too little.
    EXPECT_GE(paths.size(), 4) << "the database and the signing key";
    for (const QString& path : paths)
        EXPECT_FALSE(QFile::permissions(path) & others) << path.toStdString();
}

TEST_F(Program, OneAddressHoldsOnlySoManyConnections)
{
    // Starts from the settings that ship with the program and changes one value, so the server
    // under test still reads a complete file.
    json::value settings = ParseJson(DiskFiles(ShareFolder()).Read("config/server.json").value()).value();
    EXPECT_GE(settings.at("MaxConnectionsPerAddress").to_number<int>(), 64) << "more than a household needs";
    settings.as_object()["MaxConnectionsPerAddress"] = 3;
    ASSERT_TRUE(files.Write("config/server.json", SerializeJson(settings)));
    const ServerProcess server(data.path());
    // Connecting succeeds even for a client about to be turned away, since the system completes
    // the handshake before the program decides. Only an answer, or its absence, tells the two
    // apart.
    const auto open = [&] {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(server.Url().host(), server.Url().port());
        EXPECT_TRUE(socket->waitForConnected());
        return socket;
    };
    // Also false when the server closes the connection instead of answering. HTTP/1.1 keeps a
    // connection open by default, so one that was answered goes on holding its place.
    const auto answers = [](QTcpSocket& socket) {
        socket.write("GET /health HTTP/1.1\r\nHost: a\r\n\r\n");
        return socket.waitForReadyRead(5000) && socket.readLine().startsWith("HTTP/1.1 200");
    };
    // A room connection keeps its place once it is upgraded.
    std::vector<std::unique_ptr<QTcpSocket>> held;
    held.push_back(open());
    held.back()->write(QByteArray("GET ") + room_protocol::Path +
                       " HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                       "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    ASSERT_TRUE(held.back()->waitForReadyRead(5000));
    EXPECT_TRUE(held.back()->readLine().startsWith("HTTP/1.1 101"));
    // With the upgraded connection these two make three, the limit set above.
    for (int count = 0; count < 2; ++count) {
        held.push_back(open());
        EXPECT_TRUE(answers(*held.back()));
    }

    const auto turnedAway = open();
    EXPECT_FALSE(answers(*turnedAway));
    // The close may already have been seen while waiting for the answer, and waitForDisconnected
    // returns false on a socket that is no longer connected, so the state is looked at first.
    EXPECT_TRUE(turnedAway->state() == QAbstractSocket::UnconnectedState || turnedAway->waitForDisconnected(5000));
    held.front()->abort();
    held.erase(held.begin());
    // The server notices the close a moment later.
    bool servedAgain = false;
    // Each try opens a new connection and drops it at the end of the statement, so failed tries do
    // not pile up against the limit.
    for (const QDeadlineTimer deadline(5000); !servedAgain && !deadline.hasExpired(); QThread::msleep(20))
        servedAgain = answers(*open());
    EXPECT_TRUE(servedAgain);
}

TEST(ConnectionSlots, AnIpv6NetworkCountsAsOneAddress)
{
    server::ConnectionSlots places(2);
    // Both addresses share their first four groups, 2001:db8:1:2, and so fill the two places of
    // one network. A third there is refused, while 2001:db8:1:3 is counted apart.
    const auto first = places.Take("2001:db8:1:2::1");
    const auto second = places.Take("2001:db8:1:2:aaaa:bbbb:cccc:dddd");
    EXPECT_TRUE(first && second);
    EXPECT_FALSE(places.Take("2001:db8:1:2::3")) << "a fresh address of the same line";
    EXPECT_TRUE(places.Take("2001:db8:1:3::1")) << "another line";
    const auto v4 = places.Take("192.0.2.1");
    // This is the IPv6 form of the same IPv4 address, so the two together use up both of its
    // places.
    const auto mapped = places.Take("::ffff:192.0.2.1");
    EXPECT_TRUE(v4 && mapped);
    EXPECT_FALSE(places.Take("192.0.2.1")) << "an IPv4 address is the same, however it comes";
    EXPECT_EQ(server::AddressGroup("2001:db8:1:2:3:4:5:6"), server::AddressGroup("2001:db8:1:2::"));
}

TEST_F(Program, OnePlayersFloodOfRealHashesLeavesAnothersSignInAnswered)
{
    const ServerProcess server(data.path());
    SeededRandom random(1);
    server::Passwords passwords(random, {}, server::PasswordCost::Real);
    server::Database db(data.filePath("zarn.sqlite"));
    for (const QString phone : {"anna", "bruno"})
        server::SetCredentials(db,
                               Read<LoginReply>(Ask(server, LoginWithDevice{"ZARN", phone, true})).Profile.PlayFabId,
                               "39333" + phone, passwords.HashNow("segreto"), {});

    // Times one sign-in on the idle server, as a measure of how fast this machine hashes.
    QElapsedTimer solo;
    solo.start();
    ASSERT_TRUE(Ask(server, LoginWithPassword{"ZARN", "39333bruno", "segreto"}).Ok());
    const qint64 alone = solo.elapsed();

    // Anna's 80 sign-ins at once, each on a connection of its own, from the address that Bruno uses too.
    const HttpRequest request =
        OperationRequest(LoginWithPassword{"ZARN", "39333anna", "segreto"}, server.Url().toString());
    // Written out by hand so that each copy can go over a socket of its own; the network manager
    // limits its parallel connections to a host.
    QByteArray bytes =
        "POST " + request.url.path().toUtf8() + " HTTP/1.1\r\nHost: " + request.url.authority().toUtf8() +
        "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(request.body.size()) +
        "\r\nConnection: close\r\n\r\n" + request.body;
    std::vector<std::unique_ptr<QTcpSocket>> flood;
    for (int sent = 0; sent < 80; ++sent) {
        auto& socket = *flood.emplace_back(std::make_unique<QTcpSocket>());
        socket.connectToHost(server.Url().host(), quint16(server.Url().port()));
        // The socket is still connecting, so Qt keeps the bytes and sends them once events are
        // processed. That lets the whole flood set off together.
        socket.write(bytes);
    }
    // Counts sockets with unread data, so nothing may read from them until the last count is done.
    const auto answered = [&] {
        return std::ranges::count_if(flood, [](const auto& socket) { return socket->bytesAvailable() > 0; });
    };
    // Anna holds one place, and the rest of her flood is refused at once.
    QEventLoop loop;
    // Sixteen answers show that the flood has reached the server before Bruno's request is timed.
    while (answered() < 16)
        loop.processEvents(QEventLoop::WaitForMoreEvents);

    QElapsedTimer waited;
    waited.start();
    // Ask runs an event loop, which keeps the flood's sockets moving while Bruno waits.
    const HttpResponse bruno = Ask(server, LoginWithPassword{"ZARN", "39333bruno", "segreto"});
    EXPECT_TRUE(bruno.Ok()) << bruno.body.toStdString();
    // Behind the whole flood he would wait for dozens of hashes; behind Anna's one place, for one besides his own. A
    // loaded machine stretches both, so the bound allows for what a sign-in of his own took there.
    EXPECT_LT(waited.elapsed(), std::max<qint64>(1000, 4 * alone))
        << "Bruno's sign-in is answered within a second, or within a few of his own on a busy machine";
    while (answered() < 80)
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    // Reading the status line consumes it, which is fine now that all 80 have answered.
    const auto signedIn =
        std::ranges::count_if(flood, [](const auto& socket) { return socket->readLine().contains(" 200 "); });
    // One place at a time: once her sign-in is done the next that arrives may take the place, so a slow machine lets a
    // few through, where a queue open to her took 64.
    EXPECT_GE(signedIn, 1);
    EXPECT_LE(signedIn, 8);
}

TEST_F(Program, TheDatabaseFileSoonHoldsTheLatestWrites)
{
    const ServerProcess server(data.path());
    const QString player = SignIn(server).Profile.PlayFabId;

    // The log is copied in the background, so the file alone, without the log, has the new player within seconds.
    const QString alone = data.filePath("alone.sqlite");
    const auto copied = [&] {
        // QFile::copy does not overwrite, so the copy from the previous try has to go first.
        QFile::remove(alone);
        if (!QFile::copy(data.filePath("zarn.sqlite"), alone))
            return false;
        server::Database copy(alone);
        // An early copy may not have the table yet. Looking for it first keeps the second query
        // from running against a table that does not exist.
        return copy.Exists("SELECT 1 FROM sqlite_master WHERE name = 'players'") &&
               copy.Exists("SELECT 1 FROM players WHERE id = ?", player);
    };
    QElapsedTimer waited;
    waited.start();
    // Gives the background copying up to 30 seconds, looking again every 100 ms; the check below
    // then takes a fresh copy.
    while (!copied() && waited.elapsed() < 30'000)
        QThread::msleep(100);
    EXPECT_TRUE(copied());
}

TEST_F(Program, BadHttpIsRefusedAndDisturbsNobody)
{
    const ServerProcess server(data.path());
    // The valid request comes last, so its 200 also shows that the server still works after the
    // bad ones.
    const std::vector<std::pair<QByteArray, QByteArray>> cases{
        {"\x16\x03\x01 nonsense\r\n\r\n", "400"},
        {"GET /health HTTP/1.1\r\n\r\n", "400"},
        {"GET /health HTTP/1.1\r\nHost: a\"b\r\n\r\n", "400"},
        {"GET /ZARN/../../config/server.json HTTP/1.1\r\nHost: a\r\n\r\n", "400"},
        {"POST /health HTTP/1.1\r\nHost: a\r\nContent-Length: 3000000\r\n\r\n" + QByteArray(3000000, 'x'), "413"},
        {"GET /health HTTP/1.1\r\nHost: a\r\n\r\n", "200"},
    };
    // Connects and never sends a byte. It stays open through the loop, so a server that waited for
    // it would fail to answer the others.
    QTcpSocket silent;
    silent.connectToHost(server.Url().host(), server.Url().port());
    ASSERT_TRUE(silent.waitForConnected());
    for (const auto& [request, status] : cases) {
        QTcpSocket socket;
        socket.connectToHost(server.Url().host(), server.Url().port());
        socket.write(request);
        ASSERT_TRUE(socket.waitForReadyRead());
        // "HTTP/1.1 " is nine characters long, so the three from position 9 are the status code.
        EXPECT_EQ(socket.readLine().mid(9, 3), status) << request.left(60).toStdString();
    }
}

} // namespace
} // namespace zarn::test
