#include "server/rooms/hosted_room.h"

#include "core/records/room_model.h"

namespace zarn::server {

namespace wire = room_protocol;

namespace {

constexpr int MaxSeats = 16;
constexpr int MaxPlayerTtl = 10 * 60 * 1000;
constexpr qsizetype MaxPropertyBytes = 8 * 1024;
constexpr std::size_t MaxLobbyKeys = 32;
constexpr qsizetype MaxLeaversKept = 1024;

/// What players agree to when they sit down: all the settings but whose friends may join.
QString TermsOf(const json::object& properties)
{
    ZarnRoomProperty settings = SettingsOf(properties);
    settings.Impostazioni.PlayFabIdAmico.clear();
    return ToJson(settings);
}

/// The lobby and the players learn only whether a table has a password: the service alone keeps it, and judges the
/// guesses. Whatever digest the creator wrote would let anybody try every password at his leisure.
json::object WithoutPasswordMaterial(json::object properties, bool hasPassword)
{
    json::value* text = properties.if_contains(KeyOf(EnumRoomPropery::Impostazioni));
    if (!text || !text->is_string())
        return properties;
    auto options = ParseJson(QByteArray::fromStdString(std::string(text->as_string())));
    if (!options || !options->is_object())
        return properties;
    options->as_object()["Password"] = hasPassword ? HostedRoom::PasswordMark : "";
    *text = SerializeJson(*options).toStdString();
    return properties;
}

} // namespace

bool HostedRoom::AreValid(const RoomOptions& options)
{
    return options.maxPlayers >= 1 && options.maxPlayers <= MaxSeats && options.lobbyKeys.size() <= MaxLobbyKeys &&
           Fits(options.properties);
}

bool HostedRoom::Fits(const json::object& properties)
{
    return SerializeJson(properties).size() <= MaxPropertyBytes;
}

HostedRoom::HostedRoom(Scheduler& scheduler, std::shared_ptr<RoomLobby> lobby, QString name, RoomOptions options,
                       std::function<void()> emptied, GameRecorder& recorder)
    : scheduler_(scheduler), lobby_(std::move(lobby)), emptied_(std::move(emptied)),
      lobbyKeys_(std::move(options.lobbyKeys)),
      password_(std::move(options.password)), room_{.name = std::move(name),
                                                    .maxPlayers = options.maxPlayers,
                                                    .open = options.open,
                                                    .visible = options.visible,
                                                    .playerTtl = options.playerTtl,
                                                    .properties = WithoutPasswordMaterial(std::move(options.properties),
                                                                                          !password_.Text().isEmpty())},
      referee_(recorder, room_, games_), duelReferee_(recorder, room_, games_)
{}

TableRecord HostedRoom::Record() const
{
    return {room_.name, SettingsOf(room_.properties), masterId_, leavers_};
}

std::optional<JoinFailure> HostedRoom::Admit(const QString& playerId, const QString& password)
{
    const RoomPlayer* seated = room_.PlayerWithId(playerId);
    if (seated && !seated->inactive)
        return JoinFailure::AlreadyJoined;
    if (!room_.open)
        return JoinFailure::RoomClosed;
    if (room_.IsFull() && !seated)
        return JoinFailure::RoomFull;
    return password_.Check(password, scheduler_.Now());
}

int HostedRoom::Enter(RoomPeer& peer, int request, RoomPlayer player)
{
    // One who comes back as a newcomer gives up the seat that was kept for him.
    const RoomPlayer* seated = room_.PlayerWithId(player.userId);
    const int formerActor = seated ? seated->actor : 0;
    const int actor = player.actor = ++lastActor_;
    room_.Put(std::move(player));
    if (formerActor != 0)
        Leave(formerActor);
    Seat(peer, request, actor, cache_.LastCleared());
    return actor;
}

void HostedRoom::Return(RoomPeer& peer, int request, int actor, json::object properties, qint64 lastSerial)
{
    expiries_.erase(actor);
    RoomPlayer& player = *room_.Player(actor);
    player.inactive = false;
    const json::object before = player.properties;
    Confirm(actor, properties);
    const bool wasGoingOn = DuelReferee::GoesOnBy(player);
    const bool wasInGame = player.Flag(PlayerKey::InGame);
    ReplaceProperties(player, std::move(properties));
    if (!wasGoingOn && DuelReferee::GoesOnBy(player))
        duelReferee_.GoesOn(player);
    if (!wasInGame && player.Flag(PlayerKey::InGame))
        duelReferee_.OpenedLeg(player);
    Seat(peer, request, actor, lastSerial);
    // The cache brings it the opening that it missed.
    MarkDealtIn(player);
    // One whose time ran out while his link was down comes back only to go, if the game still waits for him.
    if (awaited_ && awaited_->actor == actor && overdue_ == awaited_) {
        stallers_.insert(actor);
        unconfirmed_.erase(actor);
        peer.Close();
    }
    if (player.properties != before)
        Broadcast(wire::EncodeServiceMessage(wire::PlayerChanged{actor, player.properties}));
}

void HostedRoom::Seat(RoomPeer& peer, int request, int actor, qint64 lastSerial)
{
    if (peers_.empty()) {
        room_.SetMaster(actor);
        masterId_ = room_.Player(actor)->userId;
    }
    referee_.PlayersChanged();
    Broadcast(wire::EncodeServiceMessage(wire::PlayerEntered{*room_.Player(actor)}));
    peers_[actor] = &peer;
    peer.Send(wire::EncodeServiceMessage(wire::Joined{request, actor, room_, lastSerial}));
    for (const QByteArray& message : cache_.After(lastSerial, actor))
        peer.Send(message);
    Publish();
}

void HostedRoom::ReplaceProperties(RoomPlayer& player, json::object properties) const
{
    // The others, and the referee, tell an abandonment from a suspension by this mark when the seat goes: taken back,
    // it would let a leaver of a paid game go unpaid and unpaying.
    const GameRecord* game = referee_.Running();
    const bool paid = ((game && game->entryPaid && game->SeatOf(player.userId)) || duelReferee_.HoldsDeposit(player)) &&
                      player.Flag(PlayerKey::Cauzione);
    player.ReplaceProperties(std::move(properties));
    if (paid)
        player.properties[PlayerKey::Cauzione] = true;
}

void HostedRoom::MarkDeposit(int actor, int code)
{
    // Bids and plays come only after the opening of the auction, at which every honest client marks its deposit paid
    // before it sends anything else: a seat that bids without the mark would leave as one that never paid.
    using enum MatchEvent;
    static constexpr std::array Acts{
        Chiamo,           ConfermaPaloChiamaDue, Passo,         Pezzente,    ScalaChiamata, TiraCarta,
        ConfermaCompagno, ConfermaCompagnoMonte, RaccogliCarte, ShowCalamano};
    const GameRecord* game = referee_.Running();
    RoomPlayer* player = room_.Player(actor);
    if (!player || std::ranges::count(Acts, MatchEvent(code)) == 0)
        return;
    const bool fivePlayers = game && game->entryPaid && game->SeatOf(player->userId);
    if (!fivePlayers && !duelReferee_.HoldsDeposit(*player))
        return;
    // One who acts has heard the opening.
    unconfirmed_.erase(actor);
    if (player->Flag(PlayerKey::Cauzione))
        return;
    player->properties[PlayerKey::Cauzione] = true;
    Broadcast(wire::EncodeServiceMessage(wire::PlayerChanged{actor, player->properties}));
}

bool HostedRoom::EntriesPaid() const
{
    const GameRecord* game = referee_.Running();
    return (game && game->entryPaid) || duelReferee_.LegPaid();
}

bool HostedRoom::MarkDealtIn(RoomPlayer& player)
{
    const GameRecord* game = referee_.Running();
    const bool dealtIn = (game && game->entryPaid && game->SeatOf(player.userId)) || duelReferee_.HoldsDeposit(player);
    if (!dealtIn || player.inactive || !peers_.contains(player.actor) || player.Flag(PlayerKey::Cauzione))
        return false;
    player.properties[PlayerKey::Cauzione] = true;
    unconfirmed_.insert(player.actor);
    return true;
}

void HostedRoom::MarkDealtSeats()
{
    // Every honest client that hears the opening pays and marks at once, and one whose leave crosses it asks the
    // server what the leave cost: a changed client may not stay unmarked to leave for free.
    for (RoomPlayer& seated : room_.players) {
        if (MarkDealtIn(seated))
            Broadcast(wire::EncodeServiceMessage(wire::PlayerChanged{seated.actor, seated.properties}));
    }
}

void HostedRoom::Confirm(int actor, const json::object& properties)
{
    const json::value* mark = properties.if_contains(PlayerKey::Cauzione);
    if (mark && mark->is_bool() && mark->as_bool())
        unconfirmed_.erase(actor);
}

void HostedRoom::Leave(int actor)
{
    expiries_.erase(actor);
    // A seat that the room marked, whose link then went down before its client showed that it had heard the opening,
    // goes as a dropped seat goes: by its client's own mark.
    if (RoomPlayer& player = *room_.Player(actor); player.inactive && unconfirmed_.contains(actor)) {
        player.properties[PlayerKey::Cauzione] = false;
        Broadcast(wire::EncodeServiceMessage(wire::PlayerChanged{actor, player.properties}));
    }
    unconfirmed_.erase(actor);
    stallers_.erase(actor);
    referee_.Departed(*room_.Player(actor));
    duelReferee_.Departed(*room_.Player(actor));
    leavers_.push_back(room_.Player(actor)->userId);
    if (leavers_.size() > MaxLeaversKept)
        leavers_.pop_front();
    room_.Remove(actor);
    AnnounceDeparture(actor, false);
    Publish();
    if (room_.players.empty()) {
        cache_ = {};
        emptied_();
    }
}

void HostedRoom::Suspend(int actor)
{
    room_.Player(actor)->inactive = true;
    AnnounceDeparture(actor, true);
    const std::chrono::milliseconds ttl(stallers_.contains(actor) ? 0 : std::clamp(room_.playerTtl, 0, MaxPlayerTtl));
    scheduler_.Post(ttl, expiries_[actor] = std::make_shared<char>(), [this, actor] { Leave(actor); });
}

void HostedRoom::WatchForStall()
{
    const std::optional<GameReferee::Wait> awaited = referee_.Awaited();
    if (awaited == awaited_)
        return;
    awaited_ = awaited;
    stallWatch_.reset();
    if (!awaited)
        return;
    scheduler_.Post(StallLimit, stallWatch_ = std::make_shared<char>(), [this, actor = awaited->actor] {
        // A seat whose link is down goes as a dropped seat goes, unless it comes back before its time runs out.
        const auto peer = peers_.find(actor);
        if (peer == peers_.end()) {
            overdue_ = awaited_;
            return;
        }
        // Its link has been up, so it has heard the opening, and it goes as a leaver.
        stallers_.insert(actor);
        unconfirmed_.erase(actor);
        peer->second->Close();
    });
}

void HostedRoom::AnnounceDeparture(int actor, bool inactive)
{
    peers_.erase(actor);
    if (actor == room_.masterActor && !peers_.empty()) {
        room_.SetMaster(peers_.begin()->first);
        masterId_ = room_.Player(room_.masterActor)->userId;
    }
    Broadcast(wire::EncodeServiceMessage(wire::PlayerLeft{actor, inactive, room_.masterActor}));
}

bool HostedRoom::Raise(int actor, wire::Raise raise)
{
    RoomEvent event{raise.code, actor, actor == room_.masterActor, std::move(raise.payload)};
    if (raise.receivers == Receivers::MasterClient) {
        peers_.at(room_.masterActor)->Send(wire::EncodeServiceMessage(wire::Event{0, std::move(event)}));
        return true;
    }
    // Links lose nothing, and a player who was away gets the first copy from the cache.
    const bool cached = raise.caching == Caching::AddToRoomCache;
    if (cached && cache_.IsRepeat(event))
        return false;
    const bool opened = EntriesPaid();
    referee_.Relayed(event, cached);
    duelReferee_.Relayed(event, cached);
    if (!opened && EntriesPaid())
        MarkDealtSeats();
    WatchForStall();
    MarkDeposit(actor, event.code);
    Broadcast(cached ? cache_.Add(std::move(event), raise.receivers)
                     : wire::EncodeServiceMessage(wire::Event{0, std::move(event)}),
              raise.receivers == Receivers::Others ? actor : 0);
    return true;
}

void HostedRoom::ClearCache(int actor)
{
    if (actor == room_.masterActor)
        cache_.Clear();
}

void HostedRoom::SetPlayer(int actor, json::object properties)
{
    RoomPlayer& player = *room_.Player(actor);
    Confirm(actor, properties);
    const bool wasGoingOn = DuelReferee::GoesOnBy(player);
    const bool wasInGame = player.Flag(PlayerKey::InGame);
    ReplaceProperties(player, std::move(properties));
    if (!wasGoingOn && DuelReferee::GoesOnBy(player))
        duelReferee_.GoesOn(player);
    if (!wasInGame && player.Flag(PlayerKey::InGame))
        duelReferee_.OpenedLeg(player);
    referee_.PlayersChanged();
    Broadcast(wire::EncodeServiceMessage(wire::PlayerChanged{actor, player.properties}));
}

bool HostedRoom::Change(int actor, wire::ChangeRoom change)
{
    // A game keeps the number that the room had when it relayed the deal: the record's, under which every client
    // settles. An honest master numbers a game only before its deal, or as a new master who has not yet heard of his
    // predecessor's deal, whose own deal the rules then refuse.
    if (referee_.Running())
        change.properties.erase(KeyOf(EnumRoomPropery::IdMatch));
    json::object properties = room_.properties;
    MergeProperties(properties, change.properties);
    if (actor != room_.masterActor || !Fits(properties) || TermsOf(properties) != TermsOf(room_.properties))
        return false;
    change.ApplyTo(room_);
    Broadcast(wire::EncodeServiceMessage(change));
    Publish();
    return true;
}

void HostedRoom::Broadcast(const QByteArray& message, int exceptActor) const
{
    for (const auto& [actor, peer] : peers_) {
        if (actor != exceptActor)
            peer->Send(message);
    }
}

void HostedRoom::Publish() const
{
    RoomInfo info{.name = room_.name,
                  .removed = !room_.visible || room_.players.empty(),
                  .open = room_.open,
                  .hasPassword = !Password().isEmpty(),
                  .playerCount = room_.PlayerCount(),
                  .maxPlayers = room_.maxPlayers};
    for (const QString& name : lobbyKeys_) {
        const std::string key = name.toStdString();
        if (const json::value* value = room_.properties.if_contains(key))
            info.properties[key] = *value;
    }
    lobby_->Publish(std::move(info));
}

} // namespace zarn::server
