#pragma once

#include "platform/rooms/room.h"
#include "rules/match/partita.h"
#include "server/common/game_ledger.h"
#include "server/rooms/referee_stream.h"

#include <set>

namespace zarn::server {

/// Where the referees of the rooms report. Each call comes in the room's order, before the next message is relayed.
class GameRecorder {
public:
    virtual void Dealt(const GameRecord& game) = 0;
    /// An event that every client applies to the game, numbered from 0 in each game.
    virtual void Relayed(const GameRecord& game, int number, int seat, const RoomEvent& event) = 0;
    /// The auction has opened, so that every seat has paid its entry.
    virtual void Paid(const GameRecord& game) = 0;
    /// A leg of a two-player match has begun or ended: its legs are as the record has them.
    virtual void Progressed(const GameRecord& game) = 0;
    virtual void Ended(const GameRecord& game) = 0;

protected:
    ~GameRecorder() = default;
};

/// Follows the games of one five-player room as its clients do: it takes the cached events in the order relayed, with
/// the same filter on their numbers and the same rules, so that it knows how each game ended without asking anybody.
class GameReferee : RefereeStream {
public:
    static constexpr std::size_t VotesToMute = 3;

    /// `games` numbers the games of the room, which the room's two-player referee shares.
    GameReferee(GameRecorder& recorder, const Room& room, int& games) : RefereeStream(recorder, room, games) {}

    /// Every event that the room relays, before it is sent on.
    void Relayed(const RoomEvent& event, bool cached);
    /// A player has left the room for good.
    void Departed(const RoomPlayer& player);
    /// A player's properties have changed, or a player has come in, as every client hears it.
    void PlayersChanged();

    /// Null between games.
    const GameRecord* Running() const { return running_ ? &record_ : nullptr; }

    /// What a game whose entries are paid waits for when only one seat can move it on (after a throw-in, the first that
    /// has not shown itself ready, then the master): the actor of that seat, and the
    /// game's number and the moves that the rules took so far, which change as soon as it moves on. Lifebuoys and
    /// votes move nothing.
    struct Wait {
        int actor = 0;
        int game = 0;
        int moves = 0;

        bool operator==(const Wait&) const = default;
    };
    std::optional<Wait> Awaited() const;

private:
    template <class Event>
    bool Take(const RoomEvent& event, Seat seat);
    bool Dispatch(const RoomEvent& event, Seat seat);
    const RoomPlayer& PlayerAt(Seat seat) const;
    void StartScene();
    void Deal(Seat dealer);
    void End(GameEnding ending, std::optional<Seat> leaver = std::nullopt);

    /// The scene has ended without a game, or after one: no deal counts until the master opens another.
    bool sceneOver_ = true;
    std::set<Seat> lifebuoys_;
    /// The seats that voted to silence the chat, which the clients keep as three votes.
    std::set<Seat> mutes_;
    /// How the event being taken ends the game.
    std::optional<GameEnding> due_;
    int moves_ = 0;
    Partita partita_;
};

} // namespace zarn::server
