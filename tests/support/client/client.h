#pragma once

#include "app/app.h"
#include "support/client/http_link.h"
#include "support/client/stand_ins.h"

namespace zarn::test {

/// One whole client on a phone of its own, with no window.
class Client {
public:
    /// Starts the app, which shows the consent scene.
    Client(Scheduler& scheduler, HttpLink::Server server, std::unique_ptr<RoomConnector> connector, const QUrl& address,
           std::uint64_t seed);

    /// Ends the app and starts it again with the same files. Any window of it must have gone first.
    void Restart();

    App& GetApp() const { return *app_; }
    /// `client->player`, `client->navigator` and the rest of the core.
    Core* operator->() const { return &app_->core; }
    RoomClient& Rooms() const { return app_->lobby.rooms; }
    const QString& Id() const { return app_->core.player.Id(); }
    const QString& SceneName() const { return app_->core.navigator.SceneName(); }

    /// Null unless the current scene is a T.
    template <class T>
    T* Scene() const
    {
        return app_->core.navigator.Scene<T>();
    }

    /// Null unless a T is open.
    template <class T>
    T* Popup() const
    {
        return app_->core.navigator.Popup<T>();
    }

    /// Every toast so far.
    QStringList toasts;
    /// Every dialog so far, as "title: body".
    QStringList dialogs;

    MemoryFiles files;
    MemoryCredentials credentials;
    SilentAudio audio;
    TestDevice device;
    HttpLink http;
    std::unique_ptr<RoomConnector> roomConnector;
    SeededRandom random;
    SeededRandom secureRandom;
    Platform platform;

private:
    std::unique_ptr<App> app_;
};

} // namespace zarn::test
