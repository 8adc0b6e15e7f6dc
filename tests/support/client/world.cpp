/*
 * Runs the server and its clients on one virtual clock, which moves only when a test runs it.
 * Clients reach the server through callbacks instead of a network, both for requests and for
 * rooms. Accounts are prepared through the backend first, and then signed in through the same
 * scenes that a player sees.
 */
#include "support/client/world.h"

#include "shell/startup/gdpr_manager.h"
#include "shell/startup/load_manager.h"

namespace zarn::test {

// The clients' seeds come from the inverted seed, so the server and the clients do not start from
// the same number: with seed 1 the server gets 1 and `seeds_` starts from 0xFFFFFFFFFFFFFFFE.
World::World(std::uint64_t seed, std::optional<QDir> dataFolder)
    : clock(QDateTime(QDate(2026, 6, 10), QTime(12, 0), Qt::UTC)), server(clock, seed, std::move(dataFolder)),
      seeds_(~seed)
{}

Client& World::AddClient()
{
    const auto handle = [this](const HttpRequest& request) { return server.Handle(request); };
    // Looks the service up at each call instead of keeping a reference, which a restart would
    // leave dangling.
    const auto rooms = [this]() -> server::RoomService& { return server.Get().rooms; };
    // The deque keeps references to its elements valid when it grows at the end, so a Client&
    // handed out earlier survives later additions.
    return clients.emplace_back(clock, handle, std::make_unique<MemoryRoomConnector>(clock, rooms),
                                QUrl("http://zarn.test"), seeds_.Next());
}

Client& World::AddPlayer(const QString& nickName, const std::function<void(const QString&)>& prepare)
{
    Client& client = AddClient();
    const QString& titleId = client.platform.deployment.TitleId;
    // Creates the account under the device's own id before the client's scenes are used, so the
    // later sign-in from that device finds it already named.
    const LoginReply account = *Await(client->backend.Call(LoginWithDevice{titleId, client->GetUUID(), true}));
    client->backend.SetTicket(account.SessionTicket);
    if (!Await(client->backend.Call(SetDisplayName{nickName})))
        throw std::runtime_error("the nickname was refused: " + nickName.toStdString());

    const QString& id = account.Profile.PlayFabId;
    const ImpostazioniPlayer settings{.NewFriendsMetod = true, .PremioGiornaliero = false};
    server.SetUserData(id, UserDataKey::Impostazioni, ToJson(settings));
    // Runs after the default settings are written, so that it can overwrite them, and before the
    // sign-in reads them.
    if (prepare)
        prepare(id);
    SignIn(client);
    return client;
}

void World::SignInAgain(Client& client)
{
    client.Restart();
    SignIn(client);
}

void World::RestartServer()
{
    // The room sessions refer to the old service, so they must go before the restart destroys it.
    for (const Client& client : clients)
        RoomLink(client).DropService();
    server.Restart();
}

bool World::RunUntil(const std::function<bool()>& condition, double limitSeconds)
{
    return clock.RunUntil(condition, ToDuration(limitSeconds));
}

bool World::RunUntilScene(const Client& client, const QString& scene, double limitSeconds)
{
    return RunUntil([&] { return client.SceneName() == scene; }, limitSeconds);
}

Amounts World::ServerBalances(const Client& client)
{
    const auto balance = [&](const char* code) { return server.Balance(client.Id(), code); };
    return {balance(GemmeCode), balance(ChipsCode), balance(GettoniCode)};
}

std::vector<Amounts> World::EveryServerBalance()
{
    std::vector<Amounts> balances;
    for (const Client& client : clients)
        balances.push_back(ServerBalances(client));
    return balances;
}

HttpResponse World::CallAs(const Client& caller, const QString& function, json::object argument, TableContext context)
{
    const RunFunction call{.Name = function, .Argument = std::move(argument), .Table = std::move(context)};
    // Goes straight to the server's handler, past whatever the client itself would check or
    // refuse. The ticket makes the server see the call as the caller's.
    HttpRequest request{
        "POST", QUrl(QString("http://zarn.test") + BackendPath + RunFunction::Operation), {}, ToJson(call).toUtf8()};
    request.headers[TicketHeader] = caller->backend.Ticket().toLatin1();
    return Await(server.Handle(request));
}

Amounts World::Counters(const Client& client)
{
    const VirtualCurrencyGroupManager& counters = client->currencies;
    return {counters.Gemme.Amount(), counters.Chips.Amount(), counters.Gettoni.Amount()};
}

void World::SignIn(Client& client)
{
    // The consent scene is optional here: after a restart the client may come up without it.
    if (auto* consent = client.Scene<GdprManager>())
        consent->OnClickDoIlConsenso();
    if (RunUntilScene(client, "Loading"))
        client.Scene<LoadManager>()->Login();
    if (!RunUntilScene(client, "Menu"))
        throw std::runtime_error("the sign-in failed: " + (client.dialogs + client.toasts).join("; ").toStdString());
    Run(0.5);
}

} // namespace zarn::test
