/*
 * Drives the room client and mirrors the lobby's rooms, with their settings decoded, in a map
 * keyed by name. The constructor wires the client's signals: reaching the master server empties
 * the map and joins the lobby, list changes are merged in, and an unrequested drop opens the
 * reconnection panel. Connection settings come from the server record in use, so UseServerOf has
 * to run before Connect. Creating or joining a table first publishes the player's properties.
 */
#include "lobby/connection/connect_manager.h"

#include "lobby/connection/riconnesione.h"

namespace zarn {

ConnectManager::ConnectManager(Core& core, RoomClient& rooms)
    : Owner(core.platform.scheduler), core_(core), rooms_(rooms)
{
    // Connect() joins the lobby itself only on a live link. On a new one this handler does it,
    // once the master server is reached.
    Listen(rooms, &RoomClient::ConnectedToMaster, [this] {
        ClearRoomList();
        rooms_.JoinLobby();
    });
    // The lobby's first list is whole, and a player in a room is told of no changes.
    Listen(rooms, &RoomClient::JoinedLobby, [this] { cachedRoomList_.clear(); });
    Listen(rooms, &RoomClient::JoinedRoom, [this] { cachedRoomList_.clear(); });
    Listen(rooms, &RoomClient::RoomListUpdated, &ConnectManager::OnRoomListUpdate);
    Listen(rooms, &RoomClient::Disconnected, &ConnectManager::OnDisconnected);
    Listen(rooms, &RoomClient::MasterClientSwitched, &ConnectManager::OnMasterClientSwitched);
    // Friends-only tables and friends online follow the list, which somebody else may have changed.
    Listen(rooms, &RoomClient::FriendsChanged, [this] { core_.web.LoadAmici(); });
}

void ConnectManager::Connect()
{
    // A live link keeps the settings it was opened with, whatever record or region is in use now.
    // That is why ConnectTo disconnects first.
    if (rooms_.IsConnected()) {
        rooms_.JoinLobby();
        return;
    }
    rooms_.SetNickName(core_.player.DisplayName);
    connectedWith_ = Settings();
    rooms_.Connect(connectedWith_);
}

void ConnectManager::ConnectTo(VarianteGioco variante)
{
    core_.title.UseServerOf(variante);
    rooms_.Disconnect();
    Connect();
}

void ConnectManager::EnsureConnectedTo(VarianteGioco variante)
{
    core_.title.UseServerOf(variante);
    const ConnectSettings wanted = Settings();
    // Ticket and region are not compared. When both sides carry the version TEST, the application
    // id alone decides.
    if (!rooms_.IsConnected() || wanted.appId != connectedWith_.appId || wanted.appVersion != connectedWith_.appVersion)
        ConnectTo(variante);
}

const ListedRoom* ConnectManager::FindRoom(const QString& name) const
{
    // The pointer leads into the map's own node. It survives updates of other rooms, but dies when
    // this room is removed or the list is cleared.
    const auto room = cachedRoomList_.find(name);
    return room == cachedRoomList_.end() ? nullptr : &room->second;
}

void ConnectManager::CreaPlayerProperty()
{
    const PlayerData& player = core_.player;
    const QString avatar = ToJson(player.avatarImageUrl);
    const StatisticaPartite games = core_.statistics.SumAll();
    // Games are summed over everything, medals are those of the selected variant and mode, so the
    // selection must be set before this runs.
    const Medaglie medals = player.GetMedaglie(core_.selection.Variante, core_.selection.Modalita);

    const PlayerCustomPropertyProfilo profilo{
        .PlayfabId = player.Id(), .Avatar = avatar, .premium = player.Account.Premium()};
    const PlayerCustomPropertyStatistiche statistiche{games.Iniziate, games.Vittorie, medals.Ori, medals.Argenti,
                                                      medals.Bronzi};
    rooms_.SetNickName(player.DisplayName);
    rooms_.ReplacePlayerProperties({{PlayerKey::Profilo, PropertyValue(profilo)},
                                    {PlayerKey::Statistiche, PropertyValue(statistiche)},
                                    {PlayerKey::Stato, PropertyValue(PlayerCustomPropertyStato{})},
                                    {PlayerKey::PlayerId, WriteJson(player.Id())},
                                    {PlayerKey::Avatar, WriteJson(avatar)},
                                    {PlayerKey::Ruolo, ""},
                                    {PlayerKey::Staff, false},
                                    {PlayerKey::Ip, ""},
                                    {PlayerKey::Ready, false},
                                    {PlayerKey::InGame, false},
                                    {PlayerKey::Continua, true},
                                    {PlayerKey::IsUscito, false}});
}

bool ConnectManager::CreateTavolo(const ZarnRoomProperty& settings, const QString& password)
{
    RoomOptions options = TableOptions(settings, core_.player.DisplayName, core_.title.DefaultServer.PlayerTTLSalotto);
    options.password = password;
    CreaPlayerProperty();
    return rooms_.CreateRoom(std::move(options));
}

bool ConnectManager::JoinTavolo(const QString& name, const QString& password)
{
    CreaPlayerProperty();
    return rooms_.JoinRoom(name, password);
}

bool ConnectManager::IsPlayerInMyBlackList() const
{
    return std::ranges::any_of(rooms_.CurrentRoom().players, [this](const RoomPlayer& player) {
        return core_.player.IsInMyBlackList(player.userId);
    });
}

ConnectSettings ConnectManager::Settings() const
{
    const PhotonServer& server = core_.title.DefaultServer;
    ConnectSettings settings{.ticket = core_.backend.Ticket(),
                             .appId = server.AppIdRealtime,
                             .appVersion = "TEST",
                             .keepAliveInBackground = double(server.KeepAliveInBackground)};
    // The version named as the test one connects as TEST and leaves region and server at their
    // defaults. Any other takes the record's values, except that a region chosen by the player
    // wins over FixedRegion, and Server is used only without a name server.
    if (AppVersion != core_.title.Impostazioni.Aggiornamento.Default.Test) {
        settings.appVersion = server.AppVersion;
        settings.region = region.isEmpty() ? server.FixedRegion : region;
        settings.server = server.UseNameServer ? QString() : server.Server;
    }
    return settings;
}

void ConnectManager::OnRoomListUpdate(const std::vector<RoomInfo>& changes)
{
    // Changes are partial, so rooms not mentioned stay. Erasing an unknown name does nothing, and
    // a known room is overwritten.
    for (const RoomInfo& room : changes) {
        if (room.removed)
            cachedRoomList_.erase(room.name);
        else
            cachedRoomList_[room.name] = {room, SettingsOf(room.properties)};
    }
    emit roomListChanged();
}

void ConnectManager::OnDisconnected(DisconnectCause cause)
{
    // An open panel is not opened twice. It hears the same signal and shows the new cause itself.
    if (cause != DisconnectCause::Requested && !core_.navigator.Popup<Riconnesione>())
        core_.navigator.Open<Riconnesione>({cause});
}

void ConnectManager::OnMasterClientSwitched(const RoomPlayer& master)
{
    // The table takes the new master's name, and a friends-only one admits his friends.
    if (!rooms_.IsMasterClient() || master.nickName.isEmpty())
        return;
    // Impostazioni is written back whole, so the room's present options are read first and just
    // the friend id is replaced.
    OpzioniTavoloModel options = SettingsOf(rooms_.CurrentRoom().properties).Impostazioni;
    options.PlayFabIdAmico = master.userId;
    json::object changes = RoomChange(EnumRoomPropery::Impostazioni, options);
    MergeProperties(changes, RoomChange(EnumRoomPropery::NomeTavolo, master.nickName));
    rooms_.SetRoomProperties(changes);
}

// Unlike the plain clears on joining, this one tells the listeners, so that they drop the old
// rooms at once.
void ConnectManager::ClearRoomList()
{
    cachedRoomList_.clear();
    emit roomListChanged();
}

} // namespace zarn
