#pragma once

#include "core/records/player_records.h"
#include "platform/base/random.h"
#include "platform/base/scheduler.h"
#include "platform/rooms/room.h"
#include "server/common/table_directory.h"
#include "server/rooms/game_referee.h"

#include <vector>

namespace zarn::server {

class HostedRoom;
class RoomLobby;
class RoomSession;

/// What the room service asks of the game backend.
struct RoomAccounts {
    /// The player id; empty for a ticket that is not valid.
    std::function<std::optional<QString>(const QString& ticket)> playerOf;
    std::function<PoteriPlayer(const QString& playerId)> powersOf;
    /// Whether the player lets `watcher`, a friend, see that he is online and in which room; to anybody, unless said
    /// otherwise. A holder of the power Amici sees it all the same.
    std::function<bool(const QString& watcher, const QString& playerId)> showsHimselfTo =
        [](const QString&, const QString&) { return true; };
    /// Whether `other` is in the player's list of friends.
    std::function<bool(const QString& playerId, const QString& other)> hasFriend = [](const QString&, const QString&) {
        return false;
    };
    /// The switches that the operator sets for a player.
    std::function<ImpostazioniPlayer(const QString& playerId)> settingsOf = [](const QString&) {
        return ImpostazioniPlayer{};
    };
    /// The players banned now: the operator's list, short beside the players online.
    std::function<std::vector<QString>()> banned = [] { return std::vector<QString>{}; };
    /// Whether the games of a table could count as its mode's: a random join, which is how the tournaments' players
    /// find a table, picks no other.
    std::function<bool(const ZarnRoomProperty& table)> countsAsItsMode = [](const ZarnRoomProperty&) { return true; };
};

/// Everything that the connections share: lobbies, rooms and who is online. A link talks to it through a RoomSession
/// of its own.
class RoomService final : public TableDirectory {
public:
    RoomService(Scheduler& scheduler, Random& random, RoomAccounts accounts);
    ~RoomService() override;

    std::vector<TableRecord> TablesOf(const QString& playerId) const override;
    /// Tells the player's open connections that his list of friends has changed, so that it is read again at once.
    void TellFriendsChanged(const QString& playerId);
    /// Where the referees of rooms created from now on report their games.
    void Record(GameRecorder& recorder) { recorder_ = &recorder; }

private:
    struct NoRecorder final : GameRecorder {
        void Dealt(const GameRecord&) override {}
        void Relayed(const GameRecord&, int, int, const RoomEvent&) override {}
        void Paid(const GameRecord&) override {}
        void Progressed(const GameRecord&) override {}
        void Ended(const GameRecord&) override {}
    };

    friend class RoomSession;

    std::shared_ptr<RoomLobby> LobbyOf(const QString& appId, const QString& appVersion);
    HostedRoom& CreateRoom(std::shared_ptr<RoomLobby> lobby, RoomOptions options);
    /// Null unless the room belongs to this lobby and has players.
    HostedRoom* FindRoom(const RoomLobby& lobby, const QString& name) const;
    void Retire(const QString& name);
    /// A ban takes effect on the connections that are open, not only at the next sign-in.
    void DismissBanned();

    Scheduler& scheduler_;
    Random& random_;
    RoomAccounts accounts_;
    NoRecorder noRecorder_;
    GameRecorder* recorder_ = &noRecorder_;
    std::shared_ptr<const void> life_ = std::make_shared<char>();

    std::map<std::pair<QString, QString>, std::weak_ptr<RoomLobby>> lobbies_;
    std::map<QString, std::unique_ptr<HostedRoom>> rooms_;
    /// By player id.
    std::multimap<QString, RoomSession*> online_;
    bool sweeping_ = false;
};

} // namespace zarn::server
