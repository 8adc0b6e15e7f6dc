/*
 * Runs the client against a real server process over sockets, and the built program with bad
 * arguments. The first test goes from the consent scene to a named player, with a server failure
 * on the way, then restarts the client to see what was kept.
 */
#include "platform/device/event_loop_scheduler.h"
#include "platform/net/network_http.h"
#include "platform/net/web_socket_connector.h"
#include "shell/nickname/edit_nick_name_manager.h"
#include "support/server/server_process.h"
#include "support/window/window.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QThread>

namespace zarn::test {
namespace {

// Polls until the condition holds, and gives up after 60 seconds. Handling events between the
// checks lets the network replies arrive on this same thread.
bool Eventually(const std::function<bool()>& condition)
{
    for (const QDeadlineTimer deadline(60'000); !condition(); QThread::msleep(2)) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

TEST(FirstStart, LeadsToTheMenuOverSocketsAndTheSecondRemembersIt)
{
    // Declared before the server so that it is removed after it. Both server processes use this
    // directory.
    const QTemporaryDir data;
    std::optional<ServerProcess> server(data.path());
    const QUrl address = server->Url();
    EventLoopScheduler clock;
    NetworkHttp network;
    Client client(
        clock, [&](const HttpRequest& request) { return network.Send(request); },
        std::make_unique<WebSocketConnector>(address), address, 1);
    const auto atMenu = [&] { return client.SceneName() == u"Menu"; };
    {
        Window window(client);
        window.Click("OnClickAccetto");
        window.Click("OnClickDoIlConsenso");

        // With the server gone the sign-in must end in a dialog and not hang.
        server->Kill();
        window.Click("OnClickLoginAnonimo");
        ASSERT_TRUE(Eventually([&] { return !client.dialogs.isEmpty(); }));
        EXPECT_TRUE(window.Shows("VERIFICA CONNESSIONE E RIPROVA"));
        window.Click("OnClickClose");

        // Takes the old port again, because the client was built with that address and keeps it.
        server.emplace(data.path(), address.port());
        window.Click("OnClickLoginAnonimo");
        ASSERT_TRUE(Eventually(atMenu));
        window.Type("nickName", "Giulia");
        window.Click("OnClickConferma");
        // The popup closes only once the new name has been accepted.
        ASSERT_TRUE(Eventually([&] { return !client.Popup<EditNickNameManager>(); }));
    }

    // The scope above has already destroyed the first window, so the restarted client gets a fresh
    // one.
    client.Restart();
    Window window(client);
    window.Click("OnClickLoginAnonimo");
    ASSERT_TRUE(Eventually(atMenu));
    EXPECT_FALSE(client.Popup<EditNickNameManager>());
    EXPECT_EQ(window.Text("displayName"), "Giulia");
    EXPECT_GT(client->currencies.Chips.Amount(), 0);
    EXPECT_TRUE(window.Shows(Grouped(client->currencies.Chips.Amount())));
    // The picture is fetched separately and may come after the menu, hence the wait.
    EXPECT_TRUE(Eventually([&] { return !window.Find("avatarPicture")->property("empty").toBool(); }));
}

TEST(CommandLine, AWrongArgumentGetsOneLineAndNoWindow)
{
    const QTemporaryDir profile;
    const QString program = QFileInfo(ServerProcess::Program()).dir().filePath("zarn");
    // In turn a bad value, an unfit scheme, an unknown option and a stray word.
    for (const QStringList& arguments :
         {QStringList{"--size", "big"}, {"--server", "ftp://here"}, {"--colour"}, {"extra"}}) {
        QProcess zarn;
        zarn.start(program, QStringList{"--profile", profile.path()} + arguments);
        // A program that opened its window would keep running, and this wait would time out and
        // fail.
        ASSERT_TRUE(zarn.waitForFinished());
        EXPECT_NE(zarn.exitCode(), 0);
        EXPECT_EQ(zarn.readAllStandardError().count('\n'), 1) << arguments.first().toStdString();
    }
}

} // namespace
} // namespace zarn::test
