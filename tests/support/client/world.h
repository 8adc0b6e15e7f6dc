#pragma once

#include "support/client/client.h"
#include "support/server/memory_room_connector.h"
#include "support/server/test_server.h"

#include <deque>

namespace zarn::test {

/// A server and any number of clients in one process, on one virtual clock. The same seed gives the same run.
class World {
public:
    /// The clock starts on Wednesday 10 June 2026, at noon.
    /// With a data folder the server keeps its database there, and can be restarted.
    explicit World(std::uint64_t seed = 1, std::optional<QDir> dataFolder = std::nullopt);

    /// A new phone, at the consent scene.
    Client& AddClient();
    /// A new account with this nickname, signed in and at the main menu. `prepare` runs before the sign-in with the
    /// player's id, to set user data or balances at the server. The daily prize is off unless it turns it on.
    Client& AddPlayer(const QString& nickName, const std::function<void(const QString& id)>& prepare = {});
    /// Restarts the client and signs in again with its device's account.
    void SignInAgain(Client& client);
    /// Signs in from the sign-in scene, which the client shows now or soon.
    void SignIn(Client& client);

    /// The server stops as in a crash, every room connection with it, and starts again on its data folder.
    void RestartServer();

    void Run(double seconds) { clock.RunFor(ToDuration(seconds)); }
    /// False when `limitSeconds` pass first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 60);
    [[nodiscard]] bool RunUntilScene(const Client& client, const QString& scene, double limitSeconds = 60);

    /// Runs until there is an outcome; throws when none comes within a minute.
    template <class T>
    T Await(const Future<T>& future)
    {
        if (!RunUntil([&] { return future.Peek() != nullptr; }))
            throw std::runtime_error("the call never finished");
        return *future.Peek();
    }

    /// Gems, chips and tokens as the server has them, and as the client's counters do.
    Amounts ServerBalances(const Client& client);
    static Amounts Counters(const Client& client);
    /// The server's balances of every client, in the order they were added.
    std::vector<Amounts> EveryServerBalance();
    /// Calls a backend function with the client's ticket, as a changed client could, and answers the reply whole.
    HttpResponse CallAs(const Client& caller, const QString& function, json::object argument, TableContext context);

    /// The client's link to the room service, to delay, stall or cut it.
    static MemoryRoomConnector& RoomLink(const Client& client)
    {
        return static_cast<MemoryRoomConnector&>(*client.roomConnector);
    }

    VirtualScheduler clock;
    TestServer server;
    std::deque<Client> clients;

private:
    SeededRandom seeds_;
};

} // namespace zarn::test
