/*
 * Runs up to a hundred scripted players against one server, all in a single event loop. It checks
 * the options, prepares the two callbacks that do an operator's work, and gives each player a
 * client and a Visitor. The visitors share the clock, the network and the set of scripted ids, and
 * act by themselves once the loop runs.
 */
#include "command_line.h"
#include "platform/device/event_loop_scheduler.h"
#include "platform/net/network_http.h"
#include "platform/net/web_socket_connector.h"
#include "players/visitor.h"

#include <QProcess>

#include <deque>

int main(int argc, char* argv[])
{
    using namespace zarn;
    constexpr std::array<tools::Persona, 6> personas{{{"Peppino", false},
                                                      {"Assunta", true},
                                                      {"Gennaro", false},
                                                      {"Rosalia", true},
                                                      {"Tonino", false},
                                                      {"Concetta", true}}};

    const QCoreApplication application(argc, argv);
    const tools::CommandLine options("Scripted players who take the free seats of waiting tables.",
                                     {{"server", "The server's address.", "URL", "http://127.0.0.1:7440"},
                                      {"count", "How many players.", "N", "4"},
                                      {"data",
                                       "The data folder of a server on this computer. The players' accounts are "
                                       "verified there and their teams approved as an operator would; elsewhere "
                                       "they wait for one.",
                                       "DIR"}});
    const int count = options.Number("count", 1, 100);
    const QUrl server(options.value("server"));
    // An address such as "localhost:7440" is refused here, since QUrl reads "localhost" as its
    // scheme and finds no host. The prefix test covers https as well.
    if (server.host().isEmpty() || !server.scheme().startsWith(u"http"))
        tools::Refuse("the server's address must start with http:// or https://");

    const QString data = options.value("data");
    if (options.isSet("data") && !QDir(data).exists())
        tools::Refuse("there is no folder " + data);
    // What an operator would do for a visitor, done with the server's own command when its data folder is here.
    const auto asOperator = [&data](const QStringList& words, const QString& what) {
        // Without a data folder nothing is started; the command is printed for somebody to run on
        // the server.
        if (data.isEmpty()) {
            std::cerr << "zarn-players: " << what.toStdString() << " waits for an operator: zarn-server admin "
                      << words.join(' ').toStdString() << '\n';
            return;
        }
        // The process runs beside the event loop, so the other players go on meanwhile. It deletes
        // itself when done, and the application is its parent in case it is still there at the
        // end.
        auto* operatorCommand = new QProcess(QCoreApplication::instance());
        // The words are captured by copy because the caller's list is gone by the time the process
        // finishes.
        QObject::connect(operatorCommand, &QProcess::finished, [operatorCommand, words](int status) {
            if (status != 0)
                std::cerr << "zarn-players: zarn-server admin " << words.join(' ').toStdString()
                          << " failed: " << operatorCommand->readAllStandardError().trimmed().toStdString() << '\n';
            operatorCommand->deleteLater();
        });
        QObject::connect(operatorCommand, &QProcess::errorOccurred, [operatorCommand](QProcess::ProcessError error) {
            // A process that never started emits no finished signal, so it has to be deleted here.
            // After a crash finished does come, and its handler deletes the process.
            if (error != QProcess::FailedToStart)
                return;
            std::cerr << "zarn-players: zarn-server did not start: " << operatorCommand->errorString().toStdString()
                      << '\n';
            operatorCommand->deleteLater();
        });
        // Started only after both signals are connected, so that no failure is missed. For
        // {"verify", "7"} the command is "zarn-server admin verify 7 --data DIR", with the program
        // taken from this one's own folder.
        operatorCommand->start(QCoreApplication::applicationDirPath() + "/zarn-server",
                               QStringList{"admin"} + words + QStringList{"--data", data});
    };
    const tools::TeamApproval approval = [&](const QString& founder) {
        asOperator({"approve-team", founder}, "a team");
    };
    const tools::AccountVerification verification = [&](const QString& player) {
        asOperator({"verify", player}, "an account");
    };

    // The visitors are declared last and so destroyed first, before the clients, the network and
    // the clock that they use.
    EventLoopScheduler clock;
    NetworkHttp network;
    SecureRandom seeds;
    std::set<QString> scripted;
    // A deque leaves its elements in place when it grows at the end. Each visitor keeps a
    // reference to its client, which a growing vector would invalidate.
    std::deque<test::Client> clients;
    std::deque<tools::Visitor> visitors;
    for (int number = 0; number < count; ++number) {
        test::Client& client = clients.emplace_back(
            clock, [&network](const HttpRequest& request) { return network.Send(request); },
            std::make_unique<WebSocketConnector>(server), server, seeds.Next());
        client.http.recording = false;
        // The personas are used in turn: with eight players, numbers 0 and 6 are both Peppino, and
        // the number that a visitor adds to his name tells them apart.
        visitors.emplace_back(client, personas[number % personas.size()], scripted, approval, verification);
    }
    return QCoreApplication::exec();
}
