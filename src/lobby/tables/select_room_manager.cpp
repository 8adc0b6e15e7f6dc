/*
 * Shows who sits at one listed table, a card for each player, and lets the user ask for a
 * friendship or block somebody. On opening, the screen takes the seats from the listed room's
 * properties, sends all the ids in one request and turns the answer into cards. The two free
 * functions hold the dialogs, and the caller passes itself as the asker.
 */
#include "lobby/tables/select_room_manager.h"

namespace zarn {
namespace {

constexpr std::size_t Slots = 5;

struct InfoPlayer : UserInfoDB {
    bool AddAmico = true;
};
BOOST_DESCRIBE_STRUCT(InfoPlayer, (UserInfoDB), (AddAmico))

} // namespace

void AskFriendship(Core& core, const Owner* asker, const PlayerRef& player, Action onSent)
{
    core.dialogs.Confirm("RICHIEDI AMICIZIA", "Desideri inviare una richiesta di amicizia a:\n" + player.DisplayName,
                         asker, [&core, player, onSent] {
                             core.web.InviaRichiestaAmicizia(player);
                             if (onSent)
                                 onSent();
                         });
}

void AskBlock(Core& core, const Owner* asker, const PlayerRef& player)
{
    core.cloud.AddToBlackList(player).Then(asker, [&core, player](bool added) {
        core.dialogs.Toast(
            added ? "IL GIOCATORRE  " + player.DisplayName + " È STATO INSERITO IN BLACK LIST" : "SERVER ERROR", 3);
    });
}

SelectRoomManager::SelectRoomManager(Lobby& lobby, Arguments arguments)
    : Screen(lobby.core.navigator), lobby_(lobby), idTavolo_(std::move(arguments.idTavolo))
{}

void SelectRoomManager::Start()
{
    const ListedRoom* room = lobby_.connection.FindRoom(idTavolo_);
    const auto seats =
        room ? RoomProperty<ListaGiocariInRoom>(room->info.properties, EnumRoomPropery::PlayersInRoom) : std::nullopt;
    // A room that is no longer listed, or one without the seats property, leaves the screen empty
    // and not busy.
    if (!seats)
        return;

    QStringList lista;
    ForEachField(*seats, [&](const char*, const QString& id) { lista.append(ToJson(id)); });
    BackEndManager& web = lobby_.core.web;
    SetBusy(true);
    web.Post(web.Urls().Users + "GetInfoUser.php", {{"LISTA", lista.join(u',')}})
        .Then(this, [this](const HttpResponse& response) {
            SetBusy(false);
            // An answer that can't be read keeps the former list, and a longer one is cut to five.
            listaDB_ = ReadRows<UserInfoDB>(response).value_or(listaDB_);
            listaDB_.resize(std::min(listaDB_.size(), Slots));
            Show();
        });
}

void SelectRoomManager::OnClickAggiungiAmico(int index)
{
    const UserInfoDB& user = listaDB_.at(index);
    // The id is copied into the callback, which runs later, when the list that `user` refers to
    // may have been replaced.
    AskFriendship(lobby_.core, this, {user.PLAYFABID, user.DISPLAYNAME}, [this, id = user.PLAYFABID] {
        asked_.insert(id);
        Show();
    });
}

void SelectRoomManager::OnClickBlackList(int index)
{
    const UserInfoDB& user = listaDB_.at(index);
    AskBlock(lobby_.core, this, {user.PLAYFABID, user.DISPLAYNAME});
}

void SelectRoomManager::Show()
{
    std::vector<InfoPlayer> cards;
    // The friendship button goes for friends and for players asked since this screen opened.
    for (const UserInfoDB& user : listaDB_)
        cards.push_back({user, !asked_.contains(user.PLAYFABID) && !lobby_.core.player.IsMyFriend(user.PLAYFABID)});
    players_.Assign(cards);
}

} // namespace zarn
