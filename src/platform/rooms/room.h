#pragma once

// What the room service and its clients both know: rooms, their players and their events.

#include "platform/base/record.h"

namespace zarn {

/// Player properties that the service fills in from the game backend. What a client writes there is ignored.
namespace ServiceKey {
inline constexpr char PlayerId[] = "PFID";
/// The JSON text of the player's moderator powers.
inline constexpr char Powers[] = "POTERI";
} // namespace ServiceKey

/// The payload key by which a sender numbers its cached events. The service passes on only the first of a run of
/// identical numbered events.
inline constexpr char EventCountKey[] = "EventCount";

struct RoomPlayer {
    /// From 1, in the order of arrival, and never used twice in a room.
    int actor = 0;
    /// The player id, vouched for by the service.
    QString userId;
    QString nickName;
    /// The connection is lost, and the seat is kept for the room's time-to-live.
    bool inactive = false;
    /// Also true for the present master client.
    bool hasBeenMaster = false;
    json::object properties;

    /// False when the property is missing or is no boolean.
    bool Flag(json::string_view key) const;
    /// Replaces every property but those of ServiceKey.
    void ReplaceProperties(json::object table);
};
BOOST_DESCRIBE_STRUCT(RoomPlayer, (), (actor, userId, nickName, inactive, hasBeenMaster, properties))

/// A room as its players see it.
struct Room {
    QString name;
    int maxPlayers = 0;
    bool open = false;
    bool visible = false;
    /// Milliseconds for which an inactive player keeps the seat.
    int playerTtl = 0;
    int masterActor = 0;
    json::object properties;
    /// By actor number, the inactive ones included.
    std::vector<RoomPlayer> players;

    /// Null when no such player is in the room.
    const RoomPlayer* Player(int actor) const;
    RoomPlayer* Player(int actor);
    const RoomPlayer* PlayerWithId(const QString& userId) const;

    int PlayerCount() const { return int(players.size()); }
    /// How many players have this property set to true.
    int CountFlag(json::string_view key) const;
    bool IsFull() const { return !players.empty() && PlayerCount() >= maxPlayers; }
    bool IsEveryoneActive() const;

    void SetMaster(int actor);
    /// Adds the player, or replaces the one with the same actor number.
    void Put(RoomPlayer player);
    void Remove(int actor);
};
BOOST_DESCRIBE_STRUCT(Room, (), (name, maxPlayers, open, visible, playerTtl, masterActor, properties, players))

/// A room as the lobby lists it.
struct RoomInfo {
    QString name;
    /// The room is gone or has become invisible; only its name is given.
    bool removed = false;
    bool open = false;
    bool hasPassword = false;
    int playerCount = 0;
    int maxPlayers = 0;
    /// Those that the creator listed for the lobby.
    json::object properties;

    bool IsFull() const { return playerCount >= maxPlayers; }
};
BOOST_DESCRIBE_STRUCT(RoomInfo, (), (name, removed, open, hasPassword, playerCount, maxPlayers, properties))

struct RoomOptions {
    int maxPlayers = 0;
    bool open = true;
    bool visible = true;
    /// In milliseconds.
    int playerTtl = 0;
    json::object properties;
    /// The keys of the properties that the lobby lists.
    std::vector<QString> lobbyKeys;
    /// The service keeps it to itself and asks it of whoever joins, in upper or lower case. Empty for none.
    QString password;
};
BOOST_DESCRIBE_STRUCT(RoomOptions, (), (maxPlayers, open, visible, playerTtl, properties, lobbyKeys, password))

/// Which rooms a random join may pick.
struct RoomFilter {
    /// Values that the room must list in the lobby.
    json::object properties;
    /// 0 for any size.
    int maxPlayers = 0;
};
BOOST_DESCRIBE_STRUCT(RoomFilter, (), (properties, maxPlayers))

enum class Receivers { Others, All, MasterClient };
BOOST_DESCRIBE_ENUM(Receivers, Others, All, MasterClient)

/// A cached event also reaches those who join later, and those who missed it and rejoin.
enum class Caching { None, AddToRoomCache };
BOOST_DESCRIBE_ENUM(Caching, None, AddToRoomCache)

struct RoomEvent {
    int code = 0;
    /// The sender's actor number. The sender of a cached event may have left since.
    int sender = 0;
    /// The sender was the master client when the service passed the event on.
    bool fromMaster = false;
    json::object payload;
    /// The room keeps it, so that it reaches also whoever missed it while his link was down. Not sent: the serial
    /// number that comes with the event says so.
    bool cached = false;

    template <class Code>
    bool Is(Code other) const
    {
        return code == int(other);
    }
};
BOOST_DESCRIBE_STRUCT(RoomEvent, (), (code, sender, fromMaster, payload))

struct FriendPresence {
    QString userId;
    bool online = false;
    /// Empty when the friend is in no room.
    QString room;
};
BOOST_DESCRIBE_STRUCT(FriendPresence, (), (userId, online, room))

enum class JoinFailure {
    RoomNotFound,
    RoomFull,
    RoomClosed,
    NoMatchFound,
    /// The same player sits there through another connection.
    AlreadyJoined,
    /// A rejoin came after the time-to-live.
    SeatExpired,
    WrongPassword,
    TooManyGuesses,
    InvalidOptions
};
BOOST_DESCRIBE_ENUM(JoinFailure, RoomNotFound, RoomFull, RoomClosed, NoMatchFound, AlreadyJoined, SeatExpired,
                    WrongPassword, TooManyGuesses, InvalidOptions)

enum class DisconnectCause {
    /// The app called Disconnect.
    Requested,
    ServerUnreachable,
    ConnectionLost,
    Timeout,
    InvalidTicket,
    InvalidMessage,
    TooMuchTraffic,
    /// The player took the seat back through another connection.
    Replaced
};
BOOST_DESCRIBE_ENUM(DisconnectCause, Requested, ServerUnreachable, ConnectionLost, Timeout, InvalidTicket,
                    InvalidMessage, TooMuchTraffic, Replaced)

/// Writes every member of `changes` into `table`.
void MergeProperties(json::object& table, const json::object& changes);

} // namespace zarn
