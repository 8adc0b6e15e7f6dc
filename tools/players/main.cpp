#include "command_line.h"
#include "platform/device/event_loop_scheduler.h"
#include "platform/net/network_http.h"
#include "platform/net/web_socket_connector.h"
#include "players/visitor.h"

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
                                      {"count", "How many players.", "N", "4"}});
    const int count = options.Number("count", 1, 100);
    const QUrl server(options.value("server"));
    if (server.host().isEmpty() || !server.scheme().startsWith(u"http"))
        tools::Refuse("the server's address must start with http:// or https://");

    EventLoopScheduler clock;
    NetworkHttp network;
    SecureRandom seeds;
    std::set<QString> scripted;
    std::deque<test::Client> clients;
    std::deque<tools::Visitor> visitors;
    for (int number = 0; number < count; ++number) {
        test::Client& client = clients.emplace_back(
            clock, [&network](const HttpRequest& request) { return network.Send(request); },
            std::make_unique<WebSocketConnector>(server), server, seeds.Next());
        client.http.recording = false;
        visitors.emplace_back(client, personas[number % personas.size()], scripted);
    }
    return QCoreApplication::exec();
}
