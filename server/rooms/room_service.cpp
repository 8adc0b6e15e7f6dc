#include "server/rooms/room_service.h"

#include "server/rooms/hosted_room.h"
#include "server/rooms/room_session.h"

namespace zarn::server {
namespace {

// The charge on a leaver may still be on its way when the table closes.
constexpr Duration EmptyTableMemory = std::chrono::minutes(2);
// A room's name is its table's id in reports and logs, so it must not come up again after a restart.
constexpr int RoomNameBytes = 8;
// How soon a ban closes the connections of a player who is online.
constexpr Duration BanSweepInterval = std::chrono::seconds(1);

} // namespace

RoomService::RoomService(Scheduler& scheduler, Random& random, RoomAccounts accounts)
    : scheduler_(scheduler), random_(random), accounts_(std::move(accounts))
{}

RoomService::~RoomService() = default;

void RoomService::DismissBanned()
{
    sweeping_ = !online_.empty();
    if (!sweeping_)
        return;
    // Each banned player is looked up among those online: a copy of ten thousand names every second would hold up
    // the loop, and every message waiting on it, for milliseconds.
    for (const QString& player : accounts_.banned()) {
        // Dismissing a session takes it off the list.
        while (online_.contains(player))
            online_.find(player)->second->Dismiss(DisconnectCause::InvalidTicket);
    }
    scheduler_.Post(BanSweepInterval, life_, [this] { DismissBanned(); });
}

void RoomService::TellFriendsChanged(const QString& playerId)
{
    for (auto [entry, end] = online_.equal_range(playerId); entry != end; ++entry)
        entry->second->Send(room_protocol::Friends{.changed = true});
}

std::vector<TableRecord> RoomService::TablesOf(const QString& playerId) const
{
    std::vector<TableRecord> tables;
    for (const auto& [name, room] : rooms_) {
        if (room->HasSeated(playerId))
            tables.push_back(room->Record());
    }
    return tables;
}

std::shared_ptr<RoomLobby> RoomService::LobbyOf(const QString& appId, const QString& appVersion)
{
    std::erase_if(lobbies_, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<RoomLobby>& known = lobbies_[{appId, appVersion}];
    std::shared_ptr<RoomLobby> lobby = known.lock();
    if (!lobby)
        known = lobby = std::make_shared<RoomLobby>(scheduler_);
    return lobby;
}

HostedRoom& RoomService::CreateRoom(std::shared_ptr<RoomLobby> lobby, RoomOptions options)
{
    QString name;
    while (name.isEmpty() || rooms_.contains(name))
        name = QString::fromLatin1(random_.Bytes(RoomNameBytes).toHex());
    return *(rooms_[name] = std::make_unique<HostedRoom>(
                 scheduler_, std::move(lobby), name, std::move(options), [this, name] { Retire(name); }, *recorder_));
}

HostedRoom* RoomService::FindRoom(const RoomLobby& lobby, const QString& name) const
{
    const auto found = rooms_.find(name);
    if (found == rooms_.end())
        return nullptr;
    HostedRoom& room = *found->second;
    return room.IsIn(lobby) && !room.State().players.empty() ? &room : nullptr;
}

void RoomService::Retire(const QString& name)
{
    const Duration memory = rooms_.at(name)->HadCompany() ? EmptyTableMemory : Duration::zero();
    scheduler_.Post(memory, life_, [this, name] { rooms_.erase(name); });
}

} // namespace zarn::server
