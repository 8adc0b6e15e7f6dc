/*
 * Keeps the list of rooms and tells the watchers what changed in it. Publish updates the list at
 * once but only notes the name; a posted SendChanges later looks up the state of each noted room
 * and sends one message for all. Watchers are plain pointers, so a peer must be unwatched before
 * it is destroyed.
 */
#include "server/rooms/room_lobby.h"

#include "platform/rooms/protocol.h"

namespace zarn::server {
namespace {

// A maxPlayers of 0 accepts a table of any size; a wanted property that the room doesn't list
// rules it out.
bool Fits(const RoomInfo& room, const RoomFilter& filter)
{
    const auto isListed = [&room](const json::key_value_pair& wanted) {
        const json::value* listed = room.properties.if_contains(wanted.key());
        return listed && *listed == wanted.value();
    };
    return room.open && !room.IsFull() && !room.hasPassword &&
           (filter.maxPlayers == 0 || filter.maxPlayers == room.maxPlayers) &&
           std::ranges::all_of(filter.properties, isListed);
}

} // namespace

void RoomLobby::Watch(RoomPeer& peer)
{
    // Joining the lobby twice must not deliver every change twice.
    Unwatch(peer);
    watchers_.push_back(&peer);
}

void RoomLobby::Unwatch(RoomPeer& peer)
{
    std::erase(watchers_, &peer);
}

void RoomLobby::Publish(RoomInfo room)
{
    const QString name = room.name;
    if (!room.removed)
        rooms_[name] = std::move(room);
    else if (rooms_.erase(name) == 0)
        return;

    // Nothing is noted without watchers, as a session that joins later is sent the whole list.
    if (watchers_.empty())
        return;
    // A name already noted means that a send is posted, so this test has to come before the
    // insert.
    if (changed_.empty())
        scheduler_.Post(UpdateInterval, weak_from_this(), [this] { SendChanges(); });
    changed_.insert(name);
}

std::vector<RoomInfo> RoomLobby::Rooms() const
{
    std::vector<RoomInfo> rooms;
    for (const auto& [name, room] : rooms_)
        rooms.push_back(room);
    return rooms;
}

QString RoomLobby::FindMatch(const RoomFilter& filter, const std::function<bool(const QString&)>& acceptable) const
{
    const RoomInfo* best = nullptr;
    for (const auto& [name, room] : rooms_) {
        // On equal player counts the first name in map order stays, and the callback is asked
        // last, only about rooms that would win.
        if ((!best || room.playerCount > best->playerCount) && Fits(room, filter) && acceptable(name))
            best = &room;
    }
    return best ? best->name : QString();
}

void RoomLobby::SendChanges()
{
    const Duration now = scheduler_.Now();
    // A wait is forgotten only once it has run out and its room is unlisted.
    std::erase_if(quietUntil_, [&](const auto& entry) { return entry.second <= now && !rooms_.contains(entry.first); });
    room_protocol::RoomList list;
    std::set<QString> waiting;
    for (const QString& name : std::exchange(changed_, {})) {
        const auto room = rooms_.find(name);
        if (room == rooms_.end()) {
            list.changes.push_back(RoomInfo{.name = name, .removed = true});
            continue;
        }
        if (const auto quiet = quietUntil_.find(name); quiet != quietUntil_.end() && quiet->second > now) {
            waiting.insert(name);
            continue;
        }
        const qsizetype bytes = SerializeJson(room->second.properties).size();
        // At 10 KiB a second, properties of 5 KiB keep the room quiet for half a second.
        quietUntil_[name] = now + std::chrono::duration_cast<Duration>(
                                      std::chrono::duration<double>(double(bytes) / double(BytesPerSecondOfARoom)));
        list.changes.push_back(room->second);
    }
    // Rooms still waiting are noted again, and need a new post here because Publish posts only
    // when nothing is noted.
    changed_ = std::move(waiting);
    if (!changed_.empty())
        scheduler_.Post(UpdateInterval, weak_from_this(), [this] { SendChanges(); });
    if (list.changes.empty())
        return;
    const QByteArray message = room_protocol::EncodeServiceMessage(std::move(list));
    for (RoomPeer* watcher : watchers_)
        watcher->Send(message);
}

} // namespace zarn::server
