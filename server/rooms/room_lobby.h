#pragma once

#include "platform/base/scheduler.h"
#include "platform/rooms/room.h"
#include "server/rooms/room_peer.h"

#include <set>

namespace zarn::server {

/// The room list of one application id and version, and the clients that watch it.
class RoomLobby : public std::enable_shared_from_this<RoomLobby> {
public:
    /// Changes are gathered for this long and sent together.
    static constexpr Duration UpdateInterval = std::chrono::milliseconds(100);
    /// What one room's entry may cost each watcher: once sent, a room waits until its entry is paid for at this rate
    /// before it is sent again with its latest state. A table's entry of under 1 KiB is sent at every interval, and a
    /// master who changes a larger one as often as he may costs the lobby no more than this.
    static constexpr qsizetype BytesPerSecondOfARoom = 10 * 1024;

    explicit RoomLobby(Scheduler& scheduler) : scheduler_(scheduler) {}

    void Watch(RoomPeer& peer);
    void Unwatch(RoomPeer& peer);

    /// Lists the room, or takes it off the list when it is marked as removed.
    void Publish(RoomInfo room);
    std::vector<RoomInfo> Rooms() const;
    /// The fullest room that fits and that anybody may join; empty when there is none.
    QString FindMatch(const RoomFilter& filter, const std::function<bool(const QString&)>& acceptable) const;

private:
    void SendChanges();

    Scheduler& scheduler_;
    std::vector<RoomPeer*> watchers_;
    std::map<QString, RoomInfo> rooms_;
    std::set<QString> changed_;
    /// When each room that was sent may be sent again. A room that is taken off the list keeps its wait, so that
    /// hiding and showing it again buys no earlier turn.
    std::map<QString, Duration> quietUntil_;
};

} // namespace zarn::server
