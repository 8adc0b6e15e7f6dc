/*
 * Runs the client side of the room service as a state machine over one message link at a time.
 * Public operations check the state, send a request and return; replies wait in the Connection's
 * inbox, and HandleNext passes one per turn to the matching Handle, which updates the client's
 * copy and emits signals. request_ rises with each connection change and each lobby, join or leave
 * request, and an answer to an older one is dropped. Slots may call back into the client, so state
 * is checked again between signals.
 */
#include "platform/rooms/room_client.h"

#include "platform/rooms/protocol.h"

#include <deque>

namespace zarn {

namespace wire = room_protocol;

/// One link, from its opening to its end: its inbox and its keep-alive.
class RoomClient::Connection final : public MessageLink::Listener, public std::enable_shared_from_this<Connection> {
public:
    explicit Connection(RoomClient& client) : client_(client), lastHeard_(client.Clock().Now()) {}

    // Separate from the constructor because Post needs weak_from_this, which is empty until
    // make_shared has finished.
    void Open(const QString& server)
    {
        link_ = client_.connector_.Open(server, *this);
        Post(wire::PingInterval, &Connection::KeepAlive);
    }

    void Send(const wire::ClientMessage& message) { link_->Send(wire::EncodeClientMessage(message)); }

private:
    void OnMessage(const QByteArray& message) override
    {
        lastHeard_ = client_.Clock().Now();
        auto decoded = wire::DecodeServiceMessage(message);
        // An undecodable message becomes a Goodbye in the queue, so what arrived before it is
        // still handled first.
        Enqueue(decoded ? std::move(*decoded) : wire::Goodbye{DisconnectCause::InvalidMessage});
        reached_ = true;
    }

    void OnClosed() override
    {
        Enqueue(wire::Goodbye{reached_ ? DisconnectCause::ConnectionLost : DisconnectCause::ServerUnreachable});
    }

    void Enqueue(wire::ServiceMessage message)
    {
        // Being heard is all that a pong is for, but for marking the end of what the room replays on a return.
        if (std::holds_alternative<wire::Pong>(message) && client_.departures_.empty())
            return;
        inbox_.push_back(std::move(message));
        // Only the step from empty to one message posts HandleNext. It keeps its entry at the
        // front while working, so whatever arrives meanwhile makes the size 2 or more and starts
        // no second run.
        if (inbox_.size() == 1)
            Post(Duration::zero(), &Connection::HandleNext);
    }

    void Post(Duration delay, void (Connection::*work)())
    {
        client_.Clock().Post(delay, weak_from_this(), [this, work] { (this->*work)(); });
    }

    void HandleNext();

    void KeepAlive()
    {
        const Duration now = client_.Clock().Now();
        const auto& since = client_.backgroundSince_;
        // Checked only once per ping interval, so the link can outlast the background limit by
        // about one interval. With a limit of 0, the first check that finds the app in the
        // background for any time at all ends it.
        const bool asleep = since && now - *since > ToDuration(client_.settings_->keepAliveInBackground);
        // Lose drops the client's reference to this connection and may destroy it, hence the
        // return without touching a member again.
        if (asleep || now - lastHeard_ >= wire::SilenceLimit)
            return client_.Lose(reached_ ? DisconnectCause::Timeout : DisconnectCause::ServerUnreachable);
        static const QByteArray ping = wire::EncodeClientMessage(wire::Ping{});
        link_->Send(ping);
        Post(wire::PingInterval, &Connection::KeepAlive);
    }

    RoomClient& client_;
    std::unique_ptr<MessageLink> link_;
    std::deque<wire::ServiceMessage> inbox_;
    Duration lastHeard_;
    bool reached_ = false;
};

RoomClient::RoomClient(Scheduler& scheduler, RoomConnector& connector, QObject* parent)
    : Owner(scheduler, parent), connector_(connector)
{}

RoomClient::~RoomClient() = default;

bool RoomClient::Connect(ConnectSettings settings)
{
    if (IsConnected())
        return false;
    settings_ = std::move(settings);
    return Reconnect();
}

bool RoomClient::Reconnect()
{
    if (IsConnected() || !settings_)
        return false;
    // Without a room name, the Welcome handler stops at ConnectedToMaster instead of rejoining.
    ForgetRoom();
    Open();
    return true;
}

bool RoomClient::ReconnectAndRejoin()
{
    // While disconnected, a name is left only if the connection was lost with a room to take back.
    // Keeping room_ is what makes the Welcome handler send a Rejoin. A name also implies that
    // settings_ is set, since a room needs an earlier connection.
    if (IsConnected() || room_.name.isEmpty())
        return false;
    Open();
    return true;
}

void RoomClient::Open()
{
    ++request_;
    connection_ = std::make_shared<Connection>(*this);
    connection_->Open(settings_->server);
    connection_->Send(wire::Hello{settings_->ticket, settings_->appId, settings_->appVersion, settings_->region});
    SetState(ClientState::Connecting);
}

void RoomClient::Disconnect()
{
    ForgetRoom();
    if (!IsConnected())
        return;
    const int request = ++request_;
    connection_->Send(wire::Leave{request});
    connection_.reset();
    inLobby_ = false;
    SetState(ClientState::Disconnected);
    After(0, [this, request] {
        // A new connection made before this runs has raised request_: if Disconnect took 8, Open
        // makes it 9, and the late signal is dropped.
        if (request == request_)
            emit Disconnected(DisconnectCause::Requested);
    });
}

// Unlike Disconnect, this leaves room_ and the actor number in place, which ReconnectAndRejoin and
// the comparison after it build on.
void RoomClient::Lose(DisconnectCause cause)
{
    ++request_;
    connection_.reset();
    inLobby_ = false;
    SetState(ClientState::Disconnected);
    emit Disconnected(cause);
}

void RoomClient::SetInBackground(bool background)
{
    // A repeated call keeps the first moment: hidden at 10 s and reported again at 40 s, the time
    // still counts from 10.
    backgroundSince_ = background ? std::optional(backgroundSince_.value_or(Clock().Now())) : std::nullopt;
}

void RoomClient::SetState(ClientState state)
{
    if (std::exchange(state_, state) != state)
        emit StateChanged();
}

// Resets room and seat but not state_. Both masterActor and local_.actor are then 0, so a caller
// in the Joined state has to change the state before it emits, or IsMasterClient would answer
// true.
void RoomClient::ForgetRoom()
{
    room_ = {};
    serviceProperties_ = {};
    local_.actor = 0;
}

bool RoomClient::JoinLobby()
{
    if (state_ != ClientState::ConnectedToMaster && state_ != ClientState::JoinedLobby)
        return false;
    connection_->Send(wire::JoinLobby{++request_});
    SetState(ClientState::JoiningLobby);
    return true;
}

bool RoomClient::FindFriends(std::vector<QString> userIds)
{
    if (!IsConnected())
        return false;
    userIds.resize(std::min(userIds.size(), wire::MaxFriendsAsked));
    connection_->Send(wire::FindFriends{std::move(userIds)});
    return true;
}

bool RoomClient::AskPassword(const QString& roomName)
{
    if (IsConnected())
        connection_->Send(wire::AskPassword{roomName});
    return IsConnected();
}

bool RoomClient::CanJoin() const
{
    // JoiningLobby and Leaving are allowed: the join raises request_, and the pending LobbyJoined
    // or Left is then ignored.
    return IsConnected() && state_ != ClientState::Connecting && state_ != ClientState::Joining && !InRoom();
}

template <class Request>
bool RoomClient::RequestJoin(Request request, FailureSignal failed)
{
    // The reply has to bear this number. joinFailed_ stays paired with it, as both are set
    // together and a refusal of an older request is dropped.
    request.request = ++request_;
    request.entrant = {local_.nickName, local_.properties};
    joinFailed_ = failed;
    connection_->Send(std::move(request));
    SetState(ClientState::Joining);
    return true;
}

bool RoomClient::CreateRoom(RoomOptions options)
{
    return CanJoin() && RequestJoin(wire::Create{.options = std::move(options)}, &RoomClient::CreateRoomFailed);
}

bool RoomClient::JoinRoom(const QString& name, const QString& password)
{
    return CanJoin() && RequestJoin(wire::Join{.room = name, .password = password}, &RoomClient::JoinRoomFailed);
}

bool RoomClient::JoinRandomRoom(RoomFilter filter, std::optional<RoomOptions> orCreate)
{
    return CanJoin() && RequestJoin(wire::JoinRandom{.filter = std::move(filter), .orCreate = std::move(orCreate)},
                                    &RoomClient::JoinRandomFailed);
}

bool RoomClient::LeaveRoom()
{
    // Done before the state check on purpose of effect: during a rejoin's Connecting it gives up
    // the seat, so the Welcome handler does not claim it, though the answer is false.
    ForgetRoom();
    if (!InRoom() && state_ != ClientState::Joining)
        return false;
    connection_->Send(wire::Leave{++request_});
    inLobby_ = false;
    SetState(ClientState::Leaving);
    return true;
}

const RoomPlayer& RoomClient::LocalPlayer() const
{
    // Actor 0 matches nobody, as seats count from 1, so outside a room this falls back to local_.
    // The seated copy also holds what the service supplied.
    const RoomPlayer* seated = room_.Player(local_.actor);
    return seated ? *seated : local_;
}

void RoomClient::SetNickName(const QString& nickName)
{
    local_.nickName = nickName.left(wire::MaxNickNameLength);
}

void RoomClient::SetPlayerProperties(const json::object& changes)
{
    json::object table = local_.properties;
    MergeProperties(table, changes);
    ReplacePlayerProperties(std::move(table));
}

void RoomClient::ReplacePlayerProperties(json::object table)
{
    local_.properties = std::move(table);
    if (RoomPlayer* seated = room_.Player(local_.actor))
        seated->ReplaceProperties(local_.properties);
    // During a join this arrives right behind the request, so it is not lost either.
    if (InRoom() || state_ == ClientState::Joining)
        connection_->Send(wire::SetPlayer{local_.properties});
}

bool RoomClient::SetRoomProperties(const json::object& changes)
{
    return ChangeRoom(room_.open, room_.visible, room_.playerTtl, changes);
}

bool RoomClient::SetPlayerTtl(int milliseconds)
{
    return ChangeRoom(room_.open, room_.visible, milliseconds, {});
}

bool RoomClient::SetOpen(bool open)
{
    return ChangeRoom(open, room_.visible, room_.playerTtl, {});
}

bool RoomClient::SetVisible(bool visible)
{
    return ChangeRoom(room_.open, visible, room_.playerTtl, {});
}

// Each setter passes the current values for what it leaves alone: SetOpen(false) sends visible and
// the time-to-live as they are, with no properties. The change is applied here at once, since the
// echo is not applied on the master.
bool RoomClient::ChangeRoom(bool open, bool visible, int playerTtl, const json::object& properties)
{
    if (!IsMasterClient())
        return false;
    const wire::ChangeRoom change{open, visible, playerTtl, properties};
    change.ApplyTo(room_);
    connection_->Send(change);
    return true;
}

bool RoomClient::ClearEventCache()
{
    if (IsMasterClient())
        connection_->Send(wire::ClearCache{});
    return IsMasterClient();
}

bool RoomClient::Raise(int code, json::object payload, Receivers receivers, Caching caching)
{
    if (!InRoom() || code < 0 || code > wire::MaxEventCode)
        return false;
    connection_->Send(wire::Raise{code, std::move(payload), receivers, caching});
    return true;
}

void RoomClient::AnnounceChangesSince(const Room& before)
{
    // Any of these signals may make the app leave the room.
    const Room now = room_;
    // Holds the request number of this join; once a slot leaves or disconnects, the number differs
    // and the remaining signals are skipped.
    const auto announce = [this, request = request_](auto signal, const auto&... arguments) {
        if (request == request_)
            emit(this->*signal)(arguments...);
    };

    announce(&RoomClient::JoinedRoom);
    // A different name means a fresh join, where JoinedRoom alone is enough because CurrentRoom
    // has the whole roster.
    if (before.name != now.name)
        return;
    if (const RoomPlayer* master = now.Player(now.masterActor); master && now.masterActor != before.masterActor)
        announce(&RoomClient::MasterClientSwitched, *master);
    // Whoever left while this client was away left after the events that the room replays to it now: he is
    // announced once they have come.
    departures_.clear();
    departuresRequest_ = request_;
    for (RoomPlayer player : before.players) {
        player.inactive = false;
        // With active players 1, 2, 3 before and 1, 3, 5 now, 2 waits here and 5 is announced as
        // entered below.
        if (!now.Player(player.actor))
            departures_.push_back(player);
    }
    for (const RoomPlayer& player : now.players) {
        const RoomPlayer* known = before.Player(player.actor);
        if (!known || known->inactive != player.inactive)
            announce(player.inactive ? &RoomClient::PlayerLeft : &RoomClient::PlayerEntered, player);
        if (known && known->properties != player.properties)
            announce(&RoomClient::PlayerPropertiesChanged, player);
    }
    announce(&RoomClient::RoomChanged);
}

void RoomClient::AnnounceDepartures()
{
    // Both fields are emptied before emitting, so a list is announced at most once.
    const int request = std::exchange(departuresRequest_, 0);
    for (const RoomPlayer& player : std::exchange(departures_, {})) {
        if (request != request_ || !InRoom())
            return;
        emit PlayerLeft(player);
    }
}

template <>
void RoomClient::Handle(wire::Welcome&)
{
    if (!room_.name.isEmpty()) {
        RequestJoin(wire::Rejoin{.room = room_.name, .lastSerial = lastSerial_}, &RoomClient::JoinRoomFailed);
        return;
    }
    SetState(ClientState::ConnectedToMaster);
    emit ConnectedToMaster();
}

template <>
void RoomClient::Handle(wire::Goodbye& message)
{
    Lose(message.cause);
}

template <>
void RoomClient::Handle(wire::LobbyJoined& message)
{
    if (message.request != request_)
        return;
    inLobby_ = true;
    SetState(ClientState::JoinedLobby);
    emit JoinedLobby();
    // A slot may have disconnected by now. A join begun there leaves inLobby_ set, so the list
    // still comes.
    if (inLobby_)
        emit RoomListUpdated(message.rooms);
}

template <>
void RoomClient::Handle(wire::RoomList& message)
{
    if (inLobby_)
        emit RoomListUpdated(message.changes);
}

template <>
void RoomClient::Handle(wire::Friends& message)
{
    if (message.changed)
        emit FriendsChanged();
    else
        emit FriendListUpdated(message.friends);
}

template <>
void RoomClient::Handle(wire::Password& message)
{
    emit PasswordRevealed(message.room, message.password);
}

template <>
void RoomClient::Handle(wire::Joined& message)
{
    if (message.request != request_)
        return;
    const Room before = std::exchange(room_, std::move(message.room));
    serviceProperties_ = room_.properties;
    local_.actor = message.actor;
    // Properties set while the join was under way may be newer than the roster's, so the local
    // table wins, except for the service's keys.
    if (RoomPlayer* seated = room_.Player(local_.actor))
        seated->ReplaceProperties(local_.properties);
    lastSerial_ = message.lastSerial;
    inLobby_ = false;
    SetState(ClientState::Joined);
    AnnounceChangesSince(before);
}

template <>
void RoomClient::Handle(wire::JoinRefused& message)
{
    if (message.request != request_)
        return;
    ForgetRoom();
    SetState(inLobby_ ? ClientState::JoinedLobby : ClientState::ConnectedToMaster);
    emit(this->*joinFailed_)(message.failure);
    // A slot may already have asked for another join, and then this signal would be out of date.
    if (state_ == ClientState::ConnectedToMaster)
        emit ConnectedToMaster();
}

template <>
void RoomClient::Handle(wire::Left& message)
{
    if (message.request != request_)
        return;
    SetState(ClientState::ConnectedToMaster);
    emit LeftRoom();
    if (state_ == ClientState::ConnectedToMaster)
        emit ConnectedToMaster();
}

template <>
void RoomClient::Handle(wire::PlayerEntered& message)
{
    if (!InRoom())
        return;
    room_.Put(message.player);
    emit PlayerEntered(message.player);
}

template <>
void RoomClient::Handle(wire::PlayerLeft& message)
{
    RoomPlayer* seated = InRoom() ? room_.Player(message.actor) : nullptr;
    if (!seated)
        return;
    seated->inactive = message.inactive;
    // Copied before Remove, which invalidates seated, and before a slot can change room_.
    const RoomPlayer player = *seated;
    if (!message.inactive)
        room_.Remove(message.actor);

    if (message.masterActor != room_.masterActor && room_.Player(message.masterActor)) {
        room_.SetMaster(message.masterActor);
        emit MasterClientSwitched(RoomPlayer(*room_.Player(message.masterActor)));
    }
    if (InRoom())
        emit PlayerLeft(player);
}

// This client applied its own changes when it made them, and may have made later ones since: their echo only signals.

template <>
void RoomClient::Handle(wire::PlayerChanged& message)
{
    RoomPlayer* seated = InRoom() ? room_.Player(message.actor) : nullptr;
    if (!seated)
        return;
    // Set to 1 and then to 2, a property would fall back to 1 if the first echo were applied.
    if (message.actor != local_.actor)
        seated->ReplaceProperties(std::move(message.properties));
    emit PlayerPropertiesChanged(RoomPlayer(*seated));
}

template <>
void RoomClient::Handle(wire::ChangeRoom& message)
{
    if (!InRoom())
        return;
    MergeProperties(serviceProperties_, message.properties);
    if (!IsMasterClient())
        message.ApplyTo(room_);
    emit RoomChanged();
}

template <>
void RoomClient::Handle(wire::Event& message)
{
    if (!InRoom())
        return;
    // Uncached events come with serial 0 and must not lower the mark: max(12, 0) stays 12.
    lastSerial_ = std::max(lastSerial_, message.serial);
    message.event.cached = message.serial > 0;
    emit EventReceived(message.event);
}

void RoomClient::Connection::HandleNext()
{
    wire::ServiceMessage message = std::move(inbox_.front());
    // A slot may disconnect, which can free this object in the middle of the call. message and
    // life are locals and the lambda below refers to the client itself, so they stay usable;
    // inbox_ does not.
    const Lifetime life = weak_from_this();
    // The room replays the cached events right after the roster, before anything else.
    const auto* event = std::get_if<wire::Event>(&message);
    if (!(event && event->serial > 0))
        client_.AnnounceDepartures();
    if (life.expired())
        return;
    std::visit(
        [&client = client_]<class Message>(Message& body) {
            // A pong has no handler: it counts only through AnnounceDepartures above, when nothing
            // else follows the replay.
            if constexpr (!std::is_same_v<Message, wire::Pong>)
                client.Handle(body);
        },
        message);
    if (life.expired())
        return;
    inbox_.pop_front();
    if (!inbox_.empty())
        Post(Duration::zero(), &Connection::HandleNext);
}

} // namespace zarn
