#pragma once

#include "core/records/room_model.h"
#include "platform/rooms/room_client.h"

namespace zarn {

struct Core;

/// A table of the lobby's list, with its settings decoded.
struct ListedRoom {
    RoomInfo info;
    ZarnRoomProperty settings;
};

/// The one connection to the room service. It keeps the lobby's list of rooms, and opens the reconnection panel when
/// the connection drops.
class ConnectManager : public Owner {
    Q_OBJECT

public:
    ConnectManager(Core& core, RoomClient& rooms);

    /// Connects with the server record in use and joins the lobby. On a live connection it only joins the lobby again.
    void Connect();
    /// Makes the variant's server record the one in use, and connects afresh with it.
    void ConnectTo(VarianteGioco variante);
    /// Like ConnectTo, unless the connection is already that variant's.
    void EnsureConnectedTo(VarianteGioco variante);

    /// By name.
    const std::map<QString, ListedRoom>& CachedRoomList() const { return cachedRoomList_; }
    const ListedRoom* FindRoom(const QString& name) const;

    /// Builds the local player's properties afresh, so that nothing of an earlier room survives.
    void CreaPlayerProperty();
    // Both build the player's properties first, and end in the client's JoinedRoom or in its failure signal.
    bool CreateTavolo(const ZarnRoomProperty& settings, const QString& password = {});
    bool JoinTavolo(const QString& name, const QString& password = {});

    /// Somebody in the current room is in the player's block list.
    bool IsPlayerInMyBlackList() const;

    /// A region that the player chose, in place of the server record's.
    QString region;

signals:
    void roomListChanged();

private:
    ConnectSettings Settings() const;
    void OnRoomListUpdate(const std::vector<RoomInfo>& changes);
    void OnDisconnected(DisconnectCause cause);
    void OnMasterClientSwitched(const RoomPlayer& master);
    void ClearRoomList();

    Core& core_;
    RoomClient& rooms_;
    std::map<QString, ListedRoom> cachedRoomList_;
    ConnectSettings connectedWith_;
};

} // namespace zarn
