#include "server/rooms/room_session.h"

#include "core/records/room_model.h"
#include "server/rooms/hosted_room.h"
#include "server/rooms/room_lobby.h"

namespace zarn::server {

namespace wire = room_protocol;

namespace {

// What one client may make the service send to others, so that it cannot swamp a slower one. An honest client stays
// far below it.
constexpr qsizetype BytesPerSecond = 64 * 1024;
constexpr Duration Burst = std::chrono::seconds(8);
constexpr qsizetype LeastCharge = 256;

/// The bids of 81 at Giro Morto and of 90 at Monte, which the operator may keep a player from.
bool IsTavolo8190(const ZarnRoomProperty& table)
{
    const int startAsta = table.Impostazioni.StartAsta;
    return (table.Variante == VarianteGioco::GiroMorto && startAsta == 81) ||
           (table.Variante == VarianteGioco::Monte && startAsta == 90);
}

/// Only the powers that are held, which for most players is none.
QString PublishedPowers(const PoteriPlayer& powers)
{
    json::object held;
    ForEachField(powers, [&held](const char* name, bool isHeld) {
        if (isHeld)
            held[name] = true;
    });
    return ToJson(held);
}

} // namespace

RoomSession::RoomSession(RoomService& service, RoomPeer& peer)
    : service_(service), serviceLife_(service.life_), peer_(peer), lastHeard_(service.scheduler_.Now())
{
    WatchForSilence();
}

RoomSession::~RoomSession()
{
    End();
}

void RoomSession::Receive(const QByteArray& text)
{
    if (HasEnded())
        return;
    lastHeard_ = service_.scheduler_.Now();
    auto message = wire::DecodeClientMessage(text);
    const bool greeted = lobby_ != nullptr;
    if (!message || std::holds_alternative<wire::Hello>(*message) == greeted)
        return Dismiss(DisconnectCause::InvalidMessage);

    lastWasFree_ = false;
    if (!std::visit([this](auto& body) { return Handle(body); }, *message))
        Dismiss(DisconnectCause::InvalidMessage);
    else if (!lastWasFree_ && !Spend(text.size()))
        Dismiss(DisconnectCause::TooMuchTraffic);
}

bool RoomSession::Handle(wire::Hello& hello)
{
    const std::optional<QString> playerId = service_.accounts_.playerOf(hello.ticket);
    if (!playerId) {
        Dismiss(DisconnectCause::InvalidTicket);
        return true;
    }
    // One server stands for every region.
    playerId_ = *playerId;
    lobby_ = service_.LobbyOf(hello.appId, hello.appVersion);
    service_.online_.emplace(playerId_, this);
    if (!service_.sweeping_)
        service_.DismissBanned();
    Send(wire::Welcome{});
    return true;
}

bool RoomSession::Handle(wire::Ping&)
{
    static const QByteArray pong = wire::EncodeServiceMessage(wire::Pong{});
    peer_.Send(pong);
    return true;
}

bool RoomSession::Handle(wire::JoinLobby& join)
{
    if (room_)
        return false;
    lobby_->Watch(peer_);
    Send(wire::LobbyJoined{join.request, lobby_->Rooms()});
    return true;
}

bool RoomSession::Handle(wire::Create& create)
{
    if (!MayEnter(create.entrant))
        return false;
    Create(create.request, std::move(create.entrant), std::move(create.options));
    return true;
}

bool RoomSession::Handle(wire::Join& join)
{
    if (!MayEnter(join.entrant))
        return false;
    Join(join.request, std::move(join.entrant), join.room, join.password);
    return true;
}

bool RoomSession::Handle(wire::JoinRandom& join)
{
    if (!MayEnter(join.entrant))
        return false;
    const QString match = lobby_->FindMatch(join.filter, [this](const QString& name) {
        HostedRoom& room = *service_.FindRoom(*lobby_, name);
        return !Admit(room, {}) && service_.accounts_.countsAsItsMode(SettingsOf(room.State().properties));
    });
    if (!match.isEmpty())
        Join(join.request, std::move(join.entrant), match, {});
    else if (join.orCreate)
        Create(join.request, std::move(join.entrant), std::move(*join.orCreate));
    else
        Refuse(join.request, JoinFailure::NoMatchFound);
    return true;
}

bool RoomSession::Handle(wire::Rejoin& rejoin)
{
    if (!MayEnter(rejoin.entrant))
        return false;
    HostedRoom* room = service_.FindRoom(*lobby_, rejoin.room);
    const RoomPlayer* seat = room ? room->State().PlayerWithId(playerId_) : nullptr;
    if (!seat) {
        Refuse(rejoin.request, room ? JoinFailure::SeatExpired : JoinFailure::RoomNotFound);
        return true;
    }

    // The client may have noticed the broken link before the service has.
    const auto [first, last] = service_.online_.equal_range(playerId_);
    const auto holder = std::find_if(first, last, [room](const auto& entry) { return entry.second->room_ == room; });
    if (holder != last)
        holder->second->Dismiss(DisconnectCause::Replaced);

    lobby_->Unwatch(peer_);
    room_ = room;
    actor_ = seat->actor;
    room->Return(peer_, rejoin.request, actor_, std::move(rejoin.entrant.properties), rejoin.lastSerial);
    return true;
}

bool RoomSession::Handle(wire::Leave& leave)
{
    lobby_->Unwatch(peer_);
    if (room_)
        std::exchange(room_, nullptr)->Leave(actor_);
    Send(wire::Left{leave.request});
    return true;
}

bool RoomSession::Handle(wire::Raise& raise)
{
    if (!room_ || raise.code < 0 || raise.code > wire::MaxEventCode)
        return false;
    // A stalled link delivers a whole run of repeated copies at once.
    lastWasFree_ = !room_->Raise(actor_, std::move(raise));
    return true;
}

bool RoomSession::Handle(wire::ClearCache&)
{
    if (room_)
        room_->ClearCache(actor_);
    return room_ != nullptr;
}

bool RoomSession::Handle(wire::SetPlayer& set)
{
    if (!HostedRoom::Fits(set.properties))
        return false;
    // It may have been sent behind a join that failed.
    if (room_)
        room_->SetPlayer(actor_, std::move(set.properties));
    return true;
}

bool RoomSession::Handle(wire::ChangeRoom& change)
{
    return room_ && room_->Change(actor_, std::move(change));
}

bool RoomSession::Handle(wire::FindFriends& find)
{
    if (find.userIds.size() > wire::MaxFriendsAsked)
        return false;
    wire::Friends reply;
    // A player who hides from the one asking, or is no friend of his, looks offline. The backend is asked only about
    // those who are online, and the asker's powers once, so that a list of strangers' ids costs it nothing.
    std::optional<bool> seesEveryone;
    for (const QString& id : find.userIds) {
        FriendPresence presence = PresenceOf(id);
        if (presence.online && !seesEveryone)
            seesEveryone = service_.accounts_.powersOf(playerId_).Amici;
        if (presence.online && !*seesEveryone && !service_.accounts_.showsHimselfTo(playerId_, id))
            presence = {.userId = id};
        reply.friends.push_back(std::move(presence));
    }
    Send(std::move(reply));
    // Clients ask again on every change of the table list, which the lobby sends at most once an interval: one request
    // in each interval is free, and any more are charged like the rest.
    const Duration now = service_.scheduler_.Now();
    if (!friendsAskedFreeAt_ || now - *friendsAskedFreeAt_ >= RoomLobby::UpdateInterval) {
        friendsAskedFreeAt_ = now;
        lastWasFree_ = true;
    }
    return true;
}

bool RoomSession::Handle(wire::AskPassword& ask)
{
    const HostedRoom* room = service_.FindRoom(*lobby_, ask.room);
    if (room && service_.accounts_.powersOf(playerId_).Password)
        Send(wire::Password{ask.room, room->Password()});
    return true;
}

bool RoomSession::MayEnter(const wire::Entrant& entrant) const
{
    return !room_ && entrant.nickName.size() <= wire::MaxNickNameLength && HostedRoom::Fits(entrant.properties);
}

std::optional<JoinFailure> RoomSession::Admit(HostedRoom& room, const QString& password) const
{
    const TableRecord table = room.Record();
    const OpzioniTavoloModel& options = table.settings.Impostazioni;
    // Whoever has a seat there was let in before.
    if (!room.State().PlayerWithId(playerId_)) {
        // Either list will do, as the client reads its own: nobody is written into a list without the other's request,
        // an existing friendship or the power Amici.
        if (options.SoloAmici && !service_.accounts_.hasFriend(table.master, playerId_) &&
            !service_.accounts_.hasFriend(playerId_, table.master))
            return JoinFailure::RoomClosed;
        if (IsTavolo8190(table.settings) && !service_.accounts_.settingsOf(playerId_).EntraTavolo8190)
            return JoinFailure::RoomClosed;
    }
    return room.Admit(playerId_, password);
}

void RoomSession::Create(int request, wire::Entrant entrant, RoomOptions options)
{
    if (!HostedRoom::AreValid(options))
        return Refuse(request, JoinFailure::InvalidOptions);
    const ZarnRoomProperty table = SettingsOf(options.properties);
    const bool openToAll = options.password.isEmpty() && !table.Impostazioni.SoloAmici;
    if (openToAll && IsTavolo8190(table) && !service_.accounts_.settingsOf(playerId_).CreaTavolo8190)
        return Refuse(request, JoinFailure::InvalidOptions);
    Enter(request, std::move(entrant), service_.CreateRoom(lobby_, std::move(options)));
}

void RoomSession::Join(int request, wire::Entrant entrant, const QString& name, const QString& password)
{
    HostedRoom* room = service_.FindRoom(*lobby_, name);
    if (const auto failure = room ? Admit(*room, password) : JoinFailure::RoomNotFound)
        return Refuse(request, *failure);
    Enter(request, std::move(entrant), *room);
}

void RoomSession::Enter(int request, wire::Entrant entrant, HostedRoom& room)
{
    RoomPlayer player{.userId = playerId_, .nickName = entrant.nickName, .properties = std::move(entrant.properties)};
    player.properties[ServiceKey::PlayerId] = WriteJson(playerId_);
    player.properties[ServiceKey::Powers] = WriteJson(PublishedPowers(service_.accounts_.powersOf(playerId_)));
    lobby_->Unwatch(peer_);
    room_ = &room;
    actor_ = room.Enter(peer_, request, std::move(player));
}

void RoomSession::Refuse(int request, JoinFailure failure)
{
    Send(wire::JoinRefused{request, failure});
}

FriendPresence RoomSession::PresenceOf(const QString& playerId) const
{
    FriendPresence presence{.userId = playerId};
    for (auto [entry, end] = service_.online_.equal_range(playerId); entry != end; ++entry) {
        presence.online = true;
        if (const HostedRoom* room = entry->second->room_)
            presence.room = room->State().name;
    }
    return presence;
}

void RoomSession::Send(const wire::ServiceMessage& message)
{
    peer_.Send(wire::EncodeServiceMessage(message));
}

bool RoomSession::Spend(qsizetype bytes)
{
    const Duration cost = Duration(std::chrono::seconds(1)) * std::max(bytes, LeastCharge) / BytesPerSecond;
    trafficPaidAt_ = std::max(trafficPaidAt_, lastHeard_) + cost;
    return trafficPaidAt_ - lastHeard_ <= Burst;
}

void RoomSession::WatchForSilence()
{
    if (HasEnded())
        return;
    const Duration left = lastHeard_ + wire::SilenceLimit - service_.scheduler_.Now();
    if (left <= Duration::zero())
        return Dismiss(DisconnectCause::Timeout);
    service_.scheduler_.Post(left, life_, [this] { WatchForSilence(); });
}

void RoomSession::Dismiss(DisconnectCause cause)
{
    if (HasEnded())
        return;
    End();
    Send(wire::Goodbye{cause});
    peer_.Close();
}

void RoomSession::End()
{
    life_.reset();
    if (!lobby_ || serviceLife_.expired())
        return;
    std::exchange(lobby_, nullptr)->Unwatch(peer_);
    const auto [first, last] = service_.online_.equal_range(playerId_);
    service_.online_.erase(std::find_if(first, last, [this](const auto& entry) { return entry.second == this; }));
    if (room_)
        std::exchange(room_, nullptr)->Suspend(actor_);
}

} // namespace zarn::server
