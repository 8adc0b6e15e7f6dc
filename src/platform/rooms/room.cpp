/*
 * Keeps a room's roster ordered by actor number and merges or replaces property tables. Lookups
 * hand out pointers into the players vector, so a later Put or Remove may leave them dangling.
 */
#include "platform/rooms/room.h"

namespace zarn {

bool RoomPlayer::Flag(json::string_view key) const
{
    return Decode<bool>(properties, key).value_or(false);
}

void RoomPlayer::ReplaceProperties(json::object table)
{
    // The service's two keys survive from the old table and override what the caller passed. A key
    // missing in the old one ends up as null, since operator[] inserts it.
    for (const char* key : {ServiceKey::PlayerId, ServiceKey::Powers})
        table[key] = std::move(properties[key]);
    properties = std::move(table);
}

const RoomPlayer* Room::Player(int actor) const
{
    const auto found = std::ranges::find(players, actor, &RoomPlayer::actor);
    return found == players.end() ? nullptr : &*found;
}

RoomPlayer* Room::Player(int actor)
{
    return const_cast<RoomPlayer*>(std::as_const(*this).Player(actor));
}

const RoomPlayer* Room::PlayerWithId(const QString& userId) const
{
    const auto found = std::ranges::find(players, userId, &RoomPlayer::userId);
    return found == players.end() ? nullptr : &*found;
}

int Room::CountFlag(json::string_view key) const
{
    return int(std::ranges::count_if(players, [key](const RoomPlayer& player) { return player.Flag(key); }));
}

bool Room::IsEveryoneActive() const
{
    return std::ranges::none_of(players, &RoomPlayer::inactive);
}

void Room::SetMaster(int actor)
{
    masterActor = actor;
    if (RoomPlayer* master = Player(actor))
        master->hasBeenMaster = true;
}

void Room::Put(RoomPlayer player)
{
    // Removing first prevents a duplicate seat. The insertion relies on the existing order: 2 put
    // into 1, 3 lands between them.
    Remove(player.actor);
    const auto place = std::ranges::upper_bound(players, player.actor, {}, &RoomPlayer::actor);
    players.insert(place, std::move(player));
}

void Room::Remove(int actor)
{
    std::erase_if(players, [actor](const RoomPlayer& player) { return player.actor == actor; });
}

void MergeProperties(json::object& table, const json::object& changes)
{
    // A null is stored like any other value and does not erase the key.
    for (const auto& change : changes)
        table[change.key()] = change.value();
}

} // namespace zarn
