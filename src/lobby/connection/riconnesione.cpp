#include "lobby/connection/riconnesione.h"

namespace zarn {

Riconnesione::Riconnesione(Lobby& lobby, Arguments arguments)
    : Screen(lobby.core.navigator), lobby_(lobby), cause_(arguments.cause)
{}

void Riconnesione::Start()
{
    const RoomClient& rooms = lobby_.rooms;
    Listen(rooms, &RoomClient::StateChanged, &Screen::changed);
    Listen(rooms, &RoomClient::Disconnected, [this](DisconnectCause cause) {
        cause_ = cause;
        emit changed();
    });
    Listen(rooms, &RoomClient::JoinedLobby, &Screen::Close);
    Listen(rooms, &RoomClient::JoinedRoom, &Screen::Close);
    Listen(rooms, &RoomClient::JoinRoomFailed, &Screen::Close);
    WatchReachability();
}

void Riconnesione::OnClickRiconnessione()
{
    if (lobby_.core.platform.device.InternetReachability() == Reachability::NotReachable)
        return;
    if (!lobby_.rooms.Reconnect())
        lobby_.connection.Connect();
}

void Riconnesione::OnckickRejoin()
{
    if (lobby_.rooms.ReconnectAndRejoin())
        lobby_.core.dialogs.Toast("CONNESSIONE ASSENTE", 1);
    else
        lobby_.rooms.Reconnect();
}

Step Riconnesione::WatchReachability()
{
    for (;;) {
        co_await Seconds(1);
        emit changed();
    }
}

} // namespace zarn
