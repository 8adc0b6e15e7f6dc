#pragma once

#include "platform/rooms/protocol.h"
#include "server/rooms/room_peer.h"
#include "server/rooms/room_service.h"

namespace zarn::server {

/// One client's connection to the room service. Its link hands it every message, and destroys it when the link ends.
/// Whatever a client does wrong closes its own connection and no other.
class RoomSession {
public:
    RoomSession(RoomService& service, RoomPeer& peer);
    ~RoomSession();
    Q_DISABLE_COPY_MOVE(RoomSession)

    void Receive(const QByteArray& text);

private:
    friend class RoomService;

    // Each answers false when the message breaks the protocol.
    bool Handle(room_protocol::Hello& hello);
    bool Handle(room_protocol::Ping&);
    bool Handle(room_protocol::JoinLobby& join);
    bool Handle(room_protocol::Create& create);
    bool Handle(room_protocol::Join& join);
    bool Handle(room_protocol::JoinRandom& join);
    bool Handle(room_protocol::Rejoin& rejoin);
    bool Handle(room_protocol::Leave& leave);
    bool Handle(room_protocol::Raise& raise);
    bool Handle(room_protocol::ClearCache&);
    bool Handle(room_protocol::SetPlayer& set);
    bool Handle(room_protocol::ChangeRoom& change);
    bool Handle(room_protocol::FindFriends& find);
    bool Handle(room_protocol::AskPassword& ask);

    bool MayEnter(const room_protocol::Entrant& entrant) const;
    /// Empty when the player may come in; the room's own rules are its Admit.
    std::optional<JoinFailure> Admit(HostedRoom& room, const QString& password) const;
    void Create(int request, room_protocol::Entrant entrant, RoomOptions options);
    void Join(int request, room_protocol::Entrant entrant, const QString& name, const QString& password);
    void Enter(int request, room_protocol::Entrant entrant, HostedRoom& room);
    void Refuse(int request, JoinFailure failure);
    FriendPresence PresenceOf(const QString& playerId) const;

    void Send(const room_protocol::ServiceMessage& message);
    bool Spend(qsizetype bytes);
    void WatchForSilence();
    void Dismiss(DisconnectCause cause);
    void End();
    bool HasEnded() const { return !life_ || serviceLife_.expired(); }

    RoomService& service_;
    /// The links that are still open when the server stops end after the service.
    Lifetime serviceLife_;
    RoomPeer& peer_;
    /// Null once the session has ended.
    std::shared_ptr<const void> life_ = std::make_shared<char>();
    Duration lastHeard_;

    /// When the traffic so far will have been paid off at the allowed rate.
    Duration trafficPaidAt_{};
    bool lastWasFree_ = false;
    /// When the last request for friends went free of charge.
    std::optional<Duration> friendsAskedFreeAt_;

    QString playerId_;
    /// Null until the client has shown its ticket.
    std::shared_ptr<RoomLobby> lobby_;
    HostedRoom* room_ = nullptr;
    int actor_ = 0;
};

} // namespace zarn::server
