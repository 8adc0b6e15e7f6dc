/*
 * Turns the link's state into words for the player and runs the panel shown after a drop. The
 * panel starts from the cause it was opened with, then follows the room client's signals: each
 * state change or further drop refreshes the view, and entering a lobby or a room, or failing to
 * enter a room, closes it. The buttons only start an attempt; the signals decide when the panel
 * goes away.
 */
#include "lobby/connection/riconnesione.h"

namespace zarn {

QString CauseText(DisconnectCause cause)
{
    switch (cause) {
    case DisconnectCause::Requested:
        return "DISCONNESSO";
    case DisconnectCause::ServerUnreachable:
        return "SERVER NON RAGGIUNGIBILE";
    case DisconnectCause::ConnectionLost:
        return "CONNESSIONE INTERROTTA";
    case DisconnectCause::Timeout:
        return "IL SERVER NON RISPONDE";
    case DisconnectCause::InvalidTicket:
        return "SESSIONE SCADUTA, ACCEDI DI NUOVO";
    case DisconnectCause::InvalidMessage:
        return "MESSAGGIO NON VALIDO";
    case DisconnectCause::TooMuchTraffic:
        return "TROPPI MESSAGGI IN POCO TEMPO";
    case DisconnectCause::Replaced:
        return "SEI ENTRATO DA UN ALTRO DISPOSITIVO";
    }
    // The switch has no default, so a value outside the cases ends here and still gets a readable
    // text.
    return "CONNESSIONE INTERROTTA";
}

QString StateText(ClientState state)
{
    switch (state) {
    case ClientState::Disconnected:
        return "Disconnesso";
    case ClientState::Connecting:
        return "Connessione in corso";
    case ClientState::ConnectedToMaster:
        return "Connesso";
    case ClientState::JoiningLobby:
        return "Ingresso nella sala";
    case ClientState::JoinedLobby:
        return "Nella sala";
    case ClientState::Joining:
        return "Ingresso al tavolo";
    case ClientState::Joined:
        return "Al tavolo";
    case ClientState::Leaving:
        return "Uscita dal tavolo";
    }
    return "Connesso";
}

QString ReachabilityText(Reachability reachability)
{
    switch (reachability) {
    case Reachability::NotReachable:
        return "Assente";
    case Reachability::ReachableViaCarrierDataNetwork:
        return "Dati mobili";
    case Reachability::ReachableViaLocalAreaNetwork:
        return "Wi-Fi o rete locale";
    }
    return "Assente";
}

// The panel is opened in answer to a drop that was already signalled, so its own listener hears
// only later ones. The first cause has to come with the arguments.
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
    // Reconnect() is tried first. When it returns false, Connect() starts again from the server
    // record, and its handlers lead back to the lobby, which closes the panel.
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

// No signal is listened to for the device's network, so the view is told once a second to read its
// properties again.
Step Riconnesione::WatchReachability()
{
    for (;;) {
        co_await Seconds(1);
        emit changed();
    }
}

} // namespace zarn
