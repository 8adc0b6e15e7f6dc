/*
 * Finds out which friends are online and lists them with their tables. AskPresence sends the
 * friends' ids in batches, and each answer reaches OnFriendListUpdate, which merges it into
 * presence_ and rebuilds all the rows. Joining the lobby, a change of the room list and a fresh
 * friends list each start another round of questions.
 */
#include "community/friends/amici_on_line_manager.h"

#include "platform/rooms/protocol.h"

namespace zarn {
namespace {

struct AmicoOnLine : AmicoDataModel {
    bool InfoTavolo = false;
    QString NomeTavolo;
    VarianteGioco Variante = VarianteGioco::Null;
    ModalitaGioco Modalita = ModalitaGioco::Null;
};
BOOST_DESCRIBE_STRUCT(AmicoOnLine, (AmicoDataModel), (InfoTavolo, NomeTavolo, Variante, Modalita))

AmicoOnLine RowOf(const AmicoDataModel& amico, const ListedRoom* room)
{
    // A friend in no listed room keeps the defaults, with InfoTavolo false and both enums Null.
    if (!room)
        return {amico};
    const auto name = RoomProperty<QString>(room->info.properties, EnumRoomPropery::NomeTavolo);
    return {amico, true, name.value_or(QString()), room->settings.Variante, room->settings.Modalita};
}

} // namespace

void AmiciOnLineManager::Start()
{
    friends_ = lobby_.core.player.Amici;
    // Asking again is also what refreshes the table details, because rows are rebuilt only when an
    // answer arrives.
    Listen(lobby_.connection, &ConnectManager::roomListChanged, &AmiciOnLineManager::AskPresence);
    Listen(lobby_.rooms, &RoomClient::FriendListUpdated, &AmiciOnLineManager::OnFriendListUpdate);
    Listen(lobby_.rooms, &RoomClient::JoinedLobby, &AmiciOnLineManager::AskPresence);
    // The tournament screens are not in the lobby of any table list: presence is asked once this one is joined.
    if (!lobby_.rooms.IsConnected())
        lobby_.connection.Connect();
    else
        AskPresence();
    // A friend who accepted this player's request since the list was read is asked about too.
    lobby_.core.web.LoadAmici().Then(this, [this](bool loaded) {
        if (!loaded)
            return;
        friends_ = lobby_.core.player.Amici;
        if (lobby_.rooms.IsConnected())
            AskPresence();
    });
}

void AmiciOnLineManager::AskPresence()
{
    std::vector<QString> ids;
    for (const AmicoDataModel& amico : friends_) {
        ids.push_back(amico.PlayFabId);
        // A batch goes out when it is full or holds the last friend: with a limit of 2, five
        // friends would be asked as 2, 2 and 1. The test for the last compares addresses, so the
        // loop must go by reference. An empty list asks nothing.
        if (ids.size() == room_protocol::MaxFriendsAsked || &amico == &friends_.back())
            lobby_.rooms.FindFriends(std::exchange(ids, {}));
    }
}

void AmiciOnLineManager::OnFriendListUpdate(const std::vector<FriendPresence>& entries)
{
    // An answer may cover just one batch, so entries are merged and the friends of other batches
    // keep their last known state.
    for (const FriendPresence& entry : entries)
        presence_[entry.userId] = entry;

    std::vector<AmicoOnLine> rows;
    for (const AmicoDataModel& amico : friends_) {
        const FriendPresence& presence = presence_[amico.PlayFabId];
        // The Amici power also reveals friends who have hidden themselves.
        if (presence.online && (amico.Friend_Visibile || lobby_.core.player.Poteri.Amici))
            rows.push_back(RowOf(amico, lobby_.connection.FindRoom(presence.room)));
    }
    listaAmici_.Assign(rows);
}

} // namespace zarn
