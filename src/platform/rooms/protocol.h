#pragma once

// The messages between the room service and its clients. Each is the JSON array [type, {fields}], with every field
// present. A request that moves the client between lobby and room has a number, which its reply repeats.

#include "platform/base/scheduler.h"
#include "platform/rooms/room.h"

#include <variant>

namespace zarn::room_protocol {

inline constexpr char Path[] = "/rooms";
inline constexpr qsizetype MaxClientMessageBytes = 32 * 1024;
inline constexpr int MaxEventCode = 199;
inline constexpr int MaxNickNameLength = 64;
inline constexpr std::size_t MaxFriendsAsked = 512;

// A client pings at this interval, and either end gives up on a peer that it has not heard for SilenceLimit.
inline constexpr Duration PingInterval = std::chrono::seconds(2);
inline constexpr Duration SilenceLimit = std::chrono::seconds(8);

/// What a player brings into a room.
struct Entrant {
    QString nickName;
    json::object properties;
};
BOOST_DESCRIBE_STRUCT(Entrant, (), (nickName, properties))

// From the client.

/// The first message of a connection.
struct Hello {
    static constexpr char Type[] = "Hello";
    QString ticket;
    QString appId;
    QString appVersion;
    QString region;
};
BOOST_DESCRIBE_STRUCT(Hello, (), (ticket, appId, appVersion, region))

struct Ping {
    static constexpr char Type[] = "Ping";
};
BOOST_DESCRIBE_STRUCT(Ping, (), ())

struct JoinLobby {
    static constexpr char Type[] = "JoinLobby";
    int request = 0;
};
BOOST_DESCRIBE_STRUCT(JoinLobby, (), (request))

struct Create {
    static constexpr char Type[] = "Create";
    int request = 0;
    Entrant entrant;
    RoomOptions options;
};
BOOST_DESCRIBE_STRUCT(Create, (), (request, entrant, options))

struct Join {
    static constexpr char Type[] = "Join";
    int request = 0;
    Entrant entrant;
    QString room;
    QString password;
};
BOOST_DESCRIBE_STRUCT(Join, (), (request, entrant, room, password))

struct JoinRandom {
    static constexpr char Type[] = "JoinRandom";
    int request = 0;
    Entrant entrant;
    RoomFilter filter;
    std::optional<RoomOptions> orCreate;
};
BOOST_DESCRIBE_STRUCT(JoinRandom, (), (request, entrant, filter, orCreate))

struct Rejoin {
    static constexpr char Type[] = "Rejoin";
    int request = 0;
    Entrant entrant;
    QString room;
    /// The serial of the last cached event that arrived.
    qint64 lastSerial = 0;
};
BOOST_DESCRIBE_STRUCT(Rejoin, (), (request, entrant, room, lastSerial))

struct Leave {
    static constexpr char Type[] = "Leave";
    int request = 0;
};
BOOST_DESCRIBE_STRUCT(Leave, (), (request))

struct Raise {
    static constexpr char Type[] = "Raise";
    int code = 0;
    json::object payload;
    Receivers receivers = Receivers::Others;
    Caching caching = Caching::None;
};
BOOST_DESCRIBE_STRUCT(Raise, (), (code, payload, receivers, caching))

struct ClearCache {
    static constexpr char Type[] = "ClearCache";
};
BOOST_DESCRIBE_STRUCT(ClearCache, (), ())

/// The sender's whole table.
struct SetPlayer {
    static constexpr char Type[] = "SetPlayer";
    json::object properties;
};
BOOST_DESCRIBE_STRUCT(SetPlayer, (), (properties))

/// From the master client, and passed on as it is to everybody in the room.
struct ChangeRoom {
    static constexpr char Type[] = "ChangeRoom";
    bool open = false;
    bool visible = false;
    int playerTtl = 0;
    /// Only those that change.
    json::object properties;

    void ApplyTo(Room& room) const;
};
BOOST_DESCRIBE_STRUCT(ChangeRoom, (), (open, visible, playerTtl, properties))

struct FindFriends {
    static constexpr char Type[] = "FindFriends";
    std::vector<QString> userIds;
};
BOOST_DESCRIBE_STRUCT(FindFriends, (), (userIds))

struct AskPassword {
    static constexpr char Type[] = "AskPassword";
    QString room;
};
BOOST_DESCRIBE_STRUCT(AskPassword, (), (room))

// From the service.

struct Welcome {
    static constexpr char Type[] = "Welcome";
};
BOOST_DESCRIBE_STRUCT(Welcome, (), ())

struct Pong {
    static constexpr char Type[] = "Pong";
};
BOOST_DESCRIBE_STRUCT(Pong, (), ())

/// The service closes the connection after this.
struct Goodbye {
    static constexpr char Type[] = "Goodbye";
    DisconnectCause cause = DisconnectCause::ConnectionLost;
};
BOOST_DESCRIBE_STRUCT(Goodbye, (), (cause))

struct LobbyJoined {
    static constexpr char Type[] = "LobbyJoined";
    int request = 0;
    std::vector<RoomInfo> rooms;
};
BOOST_DESCRIBE_STRUCT(LobbyJoined, (), (request, rooms))

struct RoomList {
    static constexpr char Type[] = "RoomList";
    std::vector<RoomInfo> changes;
};
BOOST_DESCRIBE_STRUCT(RoomList, (), (changes))

/// The cached events follow.
struct Joined {
    static constexpr char Type[] = "Joined";
    int request = 0;
    int actor = 0;
    Room room;
    /// The cached events up to this serial are not for this player.
    qint64 lastSerial = 0;
};
BOOST_DESCRIBE_STRUCT(Joined, (), (request, actor, room, lastSerial))

struct JoinRefused {
    static constexpr char Type[] = "JoinRefused";
    int request = 0;
    JoinFailure failure = JoinFailure::RoomNotFound;
};
BOOST_DESCRIBE_STRUCT(JoinRefused, (), (request, failure))

struct Left {
    static constexpr char Type[] = "Left";
    int request = 0;
};
BOOST_DESCRIBE_STRUCT(Left, (), (request))

/// A newcomer, or an inactive player who is back.
struct PlayerEntered {
    static constexpr char Type[] = "PlayerEntered";
    RoomPlayer player;
};
BOOST_DESCRIBE_STRUCT(PlayerEntered, (), (player))

struct PlayerLeft {
    static constexpr char Type[] = "PlayerLeft";
    int actor = 0;
    bool inactive = false;
    int masterActor = 0;
};
BOOST_DESCRIBE_STRUCT(PlayerLeft, (), (actor, inactive, masterActor))

struct PlayerChanged {
    static constexpr char Type[] = "PlayerChanged";
    int actor = 0;
    json::object properties;
};
BOOST_DESCRIBE_STRUCT(PlayerChanged, (), (actor, properties))

struct Event {
    static constexpr char Type[] = "Event";
    /// Counts the cached events of the room from 1; 0 for one that is not cached.
    qint64 serial = 0;
    RoomEvent event;
};
BOOST_DESCRIBE_STRUCT(Event, (), (serial, event))

/// The presence of the friends asked about; or, with `changed` and no friends, the notice that the player's list of
/// friends has changed on the server, for instance when somebody accepted his request. The notice comes as this
/// message, which clients of earlier releases read as an empty answer and pass over.
struct Friends {
    static constexpr char Type[] = "Friends";
    std::vector<FriendPresence> friends;
    bool changed = false;
};
BOOST_DESCRIBE_STRUCT(Friends, (), (friends, changed))

struct Password {
    static constexpr char Type[] = "Password";
    QString room;
    QString password;
};
BOOST_DESCRIBE_STRUCT(Password, (), (room, password))

using ClientMessage = std::variant<Hello, Ping, JoinLobby, Create, Join, JoinRandom, Rejoin, Leave, Raise, ClearCache,
                                   SetPlayer, ChangeRoom, FindFriends, AskPassword>;
using ServiceMessage = std::variant<Welcome, Pong, Goodbye, LobbyJoined, RoomList, Joined, JoinRefused, Left,
                                    PlayerEntered, PlayerLeft, PlayerChanged, Event, Friends, Password, ChangeRoom>;

QByteArray EncodeClientMessage(const ClientMessage& message);
QByteArray EncodeServiceMessage(const ServiceMessage& message);

/// Empty when the text is too long or malformed, or holds something that could not be passed on to other clients.
std::optional<ClientMessage> DecodeClientMessage(const QByteArray& text);
std::optional<ServiceMessage> DecodeServiceMessage(const QByteArray& text);

} // namespace zarn::room_protocol
