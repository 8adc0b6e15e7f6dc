#pragma once

#include "platform/rooms/room.h"
#include "server/common/game_ledger.h"

#include <map>
#include <optional>
#include <vector>

namespace zarn::server {

class GameRecorder;

/// What the five-player and the two-player referee of a room share: the clients' own filter on the events relayed, the
/// seats of the scene, and the record that the events taken go into.
class RefereeStream {
protected:
    RefereeStream(GameRecorder& recorder, const Room& room, int& games)
        : recorder_(recorder), room_(room), games_(games)
    {}
    ~RefereeStream() = default;

    /// The seat of a cached event in the stream's range whose sender numbers it next, as the clients take it; empty for
    /// any other.
    std::optional<Seat> Accept(const RoomEvent& event, bool cached);
    std::optional<Seat> SeatOf(int actor) const;
    /// Numbers start afresh, and nothing taken waits for a deal.
    void Restart();
    /// An event taken: into the running record, or kept for the next deal.
    void Keep(Seat seat, const RoomEvent& event, bool intoRecord);
    /// Opens the record of the game dealt at the scene's seats, with what was taken before the deal.
    void Open(VarianteGioco variante, ModalitaGioco modalita, const OpzioniTavoloModel& options);

    GameRecorder& recorder_;
    const Room& room_;
    /// The players of the scene, by seat, as they sat down.
    std::vector<RoomPlayer> seats_;
    bool running_ = false;
    GameRecord record_;

private:
    /// By actor, the number of the last event taken.
    std::map<int, int> counts_;
    /// What the clients applied in this scene before the deal, such as lifebuoys: it belongs to the game.
    std::vector<std::pair<Seat, RoomEvent>> early_;
    int& games_;
    int relayed_ = 0;
};

} // namespace zarn::server
