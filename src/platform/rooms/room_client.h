#pragma once

#include "platform/base/owner.h"
#include "platform/rooms/message_link.h"
#include "platform/rooms/room.h"

namespace zarn {

enum class ClientState {
    Disconnected,
    Connecting,
    /// Connected, and neither in the lobby nor in a room.
    ConnectedToMaster,
    JoiningLobby,
    JoinedLobby,
    Joining,
    Joined,
    Leaving
};
BOOST_DESCRIBE_ENUM(ClientState, Disconnected, Connecting, ConnectedToMaster, JoiningLobby, JoinedLobby, Joining,
                    Joined, Leaving)

struct ConnectSettings {
    /// The game backend's session ticket, which tells the service who the player is.
    QString ticket;
    /// Clients meet only when both of these are equal.
    QString appId;
    QString appVersion;
    /// Empty for the best one.
    QString region;
    /// Empty for the server that the app was started with.
    QString server;
    /// Seconds for which the connection is kept while the app is in the background.
    double keepAliveInBackground = 0;
};

/// The client of the room service.
///
/// An operation that does not fit the state does nothing and answers false. Outcomes arrive as signals, never from
/// inside the call (StateChanged apart), and any operation may be called from any of them. The service's messages are
/// handled one at a time, each after the end-of-frame work that the one before caused: a scene that is loaded on a join
/// or on an event misses nothing that follows.
class RoomClient : public Owner {
    Q_OBJECT

public:
    RoomClient(Scheduler& scheduler, RoomConnector& connector, QObject* parent = nullptr);
    ~RoomClient() override;

    ClientState State() const { return state_; }
    /// Also true while connecting.
    bool IsConnected() const { return state_ != ClientState::Disconnected; }
    bool InLobby() const { return inLobby_; }
    bool InRoom() const { return state_ == ClientState::Joined; }

    /// Ends in ConnectedToMaster or Disconnected.
    bool Connect(ConnectSettings settings);
    /// Connects with the last settings, and gives up the room that the connection was lost in.
    bool Reconnect();
    /// Takes back the seat that the connection was lost in. Ends in JoinedRoom, followed by the signals for whatever
    /// changed meanwhile and the cached events that were missed; or in JoinRoomFailed; or in Disconnected.
    bool ReconnectAndRejoin();
    /// Leaves the room for good. The client is disconnected at once and may connect again at once; if it does not,
    /// Disconnected follows at the end of the frame.
    void Disconnect();
    void SetInBackground(bool background);

    /// Ends in JoinedLobby and a RoomListUpdated with every room, also when in the lobby already.
    bool JoinLobby();
    /// Ends in FriendListUpdated.
    bool FindFriends(std::vector<QString> userIds);
    /// Ends in PasswordRevealed for a holder of the password power; anybody else gets no answer.
    bool AskPassword(const QString& roomName);

    // Each of these three ends in JoinedRoom or in its own failure signal, and may directly follow LeaveRoom.
    bool CreateRoom(RoomOptions options);
    bool JoinRoom(const QString& name, const QString& password = {});
    /// With `orCreate`, the service creates that room when none fits. It does so in the same step, so that players who
    /// search at the same moment end up together.
    bool JoinRandomRoom(RoomFilter filter, std::optional<RoomOptions> orCreate = std::nullopt);
    /// Leaves for good, or calls off a join. Nothing more of that room arrives. Ends in LeftRoom and ConnectedToMaster,
    /// unless another join is asked for first.
    bool LeaveRoom();

    /// An empty room when there is none. After a lost connection it stays as it was last seen, while it can be
    /// rejoined.
    const Room& CurrentRoom() const { return room_; }
    /// The room's properties as the service holds them, in its order: the master client's own changes show here once
    /// their echo has come, and a change that the service did not take never does.
    const json::object& ServiceProperties() const { return serviceProperties_; }
    /// Outside a room its actor number is 0 and its properties are those that the next room will get.
    const RoomPlayer& LocalPlayer() const;
    int LocalActor() const { return local_.actor; }
    bool IsMasterClient() const { return InRoom() && room_.masterActor == local_.actor; }

    /// Counts from the next join.
    void SetNickName(const QString& nickName);
    // The local player's properties change at once, in any state. In a room, everybody gets PlayerPropertiesChanged,
    // this client too.
    void SetPlayerProperties(const json::object& changes);
    void ReplacePlayerProperties(json::object table);

    // Only the master client changes the room: on any other client these do nothing, so that no stale copy can undo a
    // change. CurrentRoom changes at once, and everybody gets RoomChanged, this client too.
    bool SetRoomProperties(const json::object& changes);
    bool SetPlayerTtl(int milliseconds);
    bool SetOpen(bool open);
    bool SetVisible(bool visible);
    /// Master client only. A player who rejoins still gets the cleared events that he missed.
    bool ClearEventCache();

    /// `code` is a number from 0 to 199, or a member of an enumeration. Everybody gets events in the same order.
    template <class Code>
    bool RaiseEvent(Code code, json::object payload = {}, Receivers receivers = Receivers::Others,
                    Caching caching = Caching::None)
    {
        return Raise(int(code), std::move(payload), receivers, caching);
    }

signals:
    void StateChanged();
    /// After connecting, after leaving a room, and after a failed join that did not start in the lobby.
    void ConnectedToMaster();
    void Disconnected(zarn::DisconnectCause cause);

    void JoinedLobby();
    void RoomListUpdated(const std::vector<zarn::RoomInfo>& changes);
    void FriendListUpdated(const std::vector<zarn::FriendPresence>& friends);
    /// The player's list of friends has changed on the server.
    void FriendsChanged();
    void PasswordRevealed(const QString& roomName, const QString& password);

    /// Also for a room that this client created or rejoined.
    void JoinedRoom();
    // After a failure, a client that was in the lobby is still there.
    void CreateRoomFailed(zarn::JoinFailure failure);
    void JoinRoomFailed(zarn::JoinFailure failure);
    void JoinRandomFailed(zarn::JoinFailure failure);
    void LeftRoom();

    // CurrentRoom already shows the change when these arrive.
    /// A newcomer, or an inactive player who is back.
    void PlayerEntered(const zarn::RoomPlayer& player);
    /// With `inactive` set the player is still listed; the signal comes again, without it, if the seat expires.
    void PlayerLeft(const zarn::RoomPlayer& player);
    void PlayerPropertiesChanged(const zarn::RoomPlayer& player);
    /// The master left or became inactive. It comes just before that PlayerLeft.
    void MasterClientSwitched(const zarn::RoomPlayer& master);
    void RoomChanged();
    void EventReceived(const zarn::RoomEvent& event);

private:
    class Connection;
    using FailureSignal = void (RoomClient::*)(JoinFailure);

    void Open();
    void Lose(DisconnectCause cause);
    void SetState(ClientState state);
    void ForgetRoom();
    bool CanJoin() const;
    template <class Request>
    bool RequestJoin(Request request, FailureSignal failed);
    bool ChangeRoom(bool open, bool visible, int playerTtl, const json::object& properties);
    bool Raise(int code, json::object payload, Receivers receivers, Caching caching);
    void AnnounceChangesSince(const Room& before);
    void AnnounceDepartures();

    /// One specialisation for each of the service's messages.
    template <class Message>
    void Handle(Message& message);

    RoomConnector& connector_;
    std::shared_ptr<Connection> connection_;
    std::optional<ConnectSettings> settings_;
    std::optional<Duration> backgroundSince_;
    ClientState state_ = ClientState::Disconnected;
    bool inLobby_ = false;

    /// Counts the moves between connection, lobby and room. What belongs to an earlier one is dropped.
    int request_ = 0;
    FailureSignal joinFailed_ = nullptr;

    Room room_;
    json::object serviceProperties_;
    RoomPlayer local_;
    qint64 lastSerial_ = 0;
    /// Those who left while this client was away, until the events before their departure have come.
    std::vector<RoomPlayer> departures_;
    int departuresRequest_ = 0;
};

} // namespace zarn
