#pragma once

#include "platform/rooms/protocol.h"
#include "server/common/table_directory.h"
#include "server/rooms/duel_referee.h"
#include "server/rooms/event_cache.h"
#include "server/rooms/game_referee.h"
#include "server/rooms/room_lobby.h"
#include "server/rooms/table_password.h"

namespace zarn::server {

/// One room: its seats, its master client and the order of everything that happens in it.
class HostedRoom {
public:
    /// What the table's options say of a password, when it has one.
    static constexpr char PasswordMark[] = "*";
    /// How long a paid five-player game may wait for the move of one seat whose link is up before that seat is taken
    /// for gone: far beyond the turn of an honest client, which moves for itself once its time is up.
    static constexpr Duration StallLimit = std::chrono::seconds(90);

    static bool AreValid(const RoomOptions& options);
    /// Whether a table of properties, a player's or a room's, is small enough to be kept.
    static bool Fits(const json::object& properties);

    /// `emptied` is called when the last player has left for good.
    HostedRoom(Scheduler& scheduler, std::shared_ptr<RoomLobby> lobby, QString name, RoomOptions options,
               std::function<void()> emptied, GameRecorder& recorder);

    const Room& State() const { return room_; }
    bool IsIn(const RoomLobby& lobby) const { return lobby_.get() == &lobby; }
    bool HadCompany() const { return lastActor_ > 1; }
    const QString& Password() const { return password_.Text(); }
    bool HasSeated(const QString& playerId) const
    {
        return room_.PlayerWithId(playerId) || leavers_.contains(playerId);
    }
    TableRecord Record() const;

    /// Empty when the player may come in.
    std::optional<JoinFailure> Admit(const QString& playerId, const QString& password);
    /// Seats a player who was admitted, answers his request, and returns his actor number.
    int Enter(RoomPeer& peer, int request, RoomPlayer player);
    /// Gives an inactive player his seat back, with the cached events after `lastSerial`.
    void Return(RoomPeer& peer, int request, int actor, json::object properties, qint64 lastSerial);
    void Leave(int actor);
    /// The player has lost his connection.
    void Suspend(int actor);

    /// False for a repeated copy, which nobody is sent.
    bool Raise(int actor, room_protocol::Raise raise);
    void ClearCache(int actor);
    void SetPlayer(int actor, json::object properties);
    /// False for a change that no honest client asks for.
    bool Change(int actor, room_protocol::ChangeRoom change);

private:
    void Seat(RoomPeer& peer, int request, int actor, qint64 lastSerial);
    /// Gives the player his new properties, but the mark of a deposit paid for the game under way.
    void ReplaceProperties(RoomPlayer& player, json::object properties) const;
    /// Marks the deposit of a seat that bids or plays in the game under way paid, if its client did not.
    void MarkDeposit(int actor, int code);
    /// The game or leg under way has taken its entries.
    bool EntriesPaid() const;
    /// Marks the deposit of a seat dealt in whose link is up, if the game or leg under way has taken its entries.
    bool MarkDealtIn(RoomPlayer& player);
    /// Marks every such seat, as the game or leg takes its entries.
    void MarkDealtSeats();
    /// The player's client has shown its paid entry itself.
    void Confirm(int actor, const json::object& properties);
    /// Starts the clock on the seat that the game now waits for, unless it is the same wait.
    void WatchForStall();
    void AnnounceDeparture(int actor, bool inactive);
    void Broadcast(const QByteArray& message, int exceptActor = 0) const;
    void Publish() const;

    Scheduler& scheduler_;
    std::shared_ptr<RoomLobby> lobby_;
    std::function<void()> emptied_;
    std::vector<QString> lobbyKeys_;
    TablePassword password_;

    Room room_;
    int lastActor_ = 0;
    QString masterId_;
    QStringList leavers_;
    /// The seats that the room marked paid at the opening and whose clients have not yet shown that they heard it.
    std::set<int> unconfirmed_;
    std::optional<GameReferee::Wait> awaited_;
    /// The wait that ran out while its seat's link was down.
    std::optional<GameReferee::Wait> overdue_;
    std::shared_ptr<const void> stallWatch_;
    /// The seats whose links the room closed because they held the game up, which go at once.
    std::set<int> stallers_;
    EventCache cache_;
    /// The games dealt in this room, by both referees.
    int games_ = 0;
    GameReferee referee_;
    DuelReferee duelReferee_;

    /// By actor number: the links of the active players, and what keeps each inactive player's time-to-live running.
    std::map<int, RoomPeer*> peers_;
    std::map<int, std::shared_ptr<const void>> expiries_;
};

} // namespace zarn::server
