/*
 * Brings simulated clients from sign-in to a shared waiting room by working the menu screens and
 * running the world's clock between steps. Reach is the checkpoint: it throws with the scene
 * actually shown and the client's toasts, so a failed step stops the setup at once. Clients are
 * seated one after another, since the later ones join the first one's room by its name.
 */
#include "support/client/seating.h"

#include "lobby/choice/variante_manager.h"
#include "lobby/tables/lista_tavoli_manager.h"
#include "lobby/tables/table_rules.h"
#include "shell/menu/main_menu_manager.h"

namespace zarn::test {

void Reach(World& world, const Client& client, const QString& scene)
{
    if (!world.RunUntilScene(client, scene))
        throw std::runtime_error(
            QString("%1 is in %2 instead of %3: %4")
                .arg(client->player.DisplayName, client.SceneName(), scene, client.toasts.join("; "))
                .toStdString());
}

std::vector<Client*> AddPlayers(World& world, int count)
{
    const QStringList avatars = QDir(ShareFolder().filePath("www/ZARN/Avatar")).entryList(QDir::Files, QDir::Name);
    std::vector<Client*> players;
    for (int added = 0; added < count; ++added) {
        const std::size_t number = world.clients.size();
        // Numbering goes on from the clients already in the world, so a second call doesn't repeat
        // names; the seventh player is Ospite6.
        Client& client =
            world.AddPlayer(number < PlayerNames.size() ? PlayerNames[number] : "Ospite" + QString::number(number));
        // Beyond the fixed pictures the index steps by five through the sorted folder: player 6
        // gets 33 modulo the file count.
        client->player.avatarImageUrl.Player = number < PlayerAvatars.size()
                                                   ? QString(PlayerAvatars[number])
                                                   : avatars.at(qsizetype(number * 5 + 3) % avatars.size());
        client->cloud.AggionaAvatarUrl();
        players.push_back(&client);
    }
    return players;
}

ZarnRoomProperty TableOf(const Client& client, VarianteGioco variante, std::optional<int> startAsta, int mani,
                         ModalitaGioco modalita)
{
    // The mode must exist for this variant, as the result is dereferenced unchecked.
    const ModalitaModel& mode = *client->title.FindMode(variante, modalita);
    ZarnRoomProperty table{EnumSessione::Chips, variante, modalita, OptionsOf(mode)};
    const std::vector<int> offered = OfferedStartBids(variante, mode);
    // A given bid wins, then the first one offered; 61 serves only when the mode offers none.
    table.Impostazioni.StartAsta = startAsta.value_or(offered.empty() ? 61 : offered.front());
    SetHands(table.Impostazioni, variante, mani);
    return table;
}

void SetStarterStakes(const std::vector<Client*>& players, VarianteGioco variante, const ImpostazioniPosta& posta)
{
    for (Client* player : players) {
        ModalitaModel& starter = (*player)->title.ListaVarianti[variante].Modalita.front();
        // Checked before this player's stakes are written, but players earlier in the list have
        // already been changed when it throws.
        if (starter.Mode() != ModalitaGioco::Starter)
            throw std::runtime_error("the variant's first mode is not Starter");
        starter.Posta = posta;
        (*player)->currencies.Gemme.SetValue(999'999'999);
        (*player)->currencies.Chips.SetValue(999'999'999);
    }
}

void OpenTableList(World& world, Client& client, VarianteGioco variante, ModalitaGioco modalita)
{
    // The client must be in the main menu here, and the variant screen must open within this
    // click, as the clock doesn't run before the next line.
    client.Scene<MainMenuManager>()->OnClickChips();
    client.Scene<VarianteManager>()->OnClickVariante(NameOf(variante));
    Reach(world, client, "Tavoli");
    client.Scene<ListaTavoliManager>()->OnClickTab(NameOf(modalita));
    world.Run(0.5);
}

void SeatAt(World& world, const std::vector<Client*>& clients, const ZarnRoomProperty& table)
{
    for (Client* client : clients) {
        OpenTableList(world, *client, table.Variante, table.Modalita);
        // The first client creates the room, and Reach below confirms he is in it before anyone
        // looks up its name.
        if (client == clients.front())
            client->GetApp().lobby.connection.CreateTavolo(table);
        else
            client->Scene<TableList>()->OnClickEntra(clients.front()->Rooms().CurrentRoom().name);
        Reach(world, *client, "Salotto");
    }
    world.Run(0.1);
}

} // namespace zarn::test
