/*
 * Keeps a list of tables in step with the lobby's rooms and takes the player from a press to the
 * waiting room. Changes of the room list or of the player rebuild the rows. A press stores a copy
 * of the room in `stanza_`, may pass through the password panel and ends in OnEntra, which checks
 * the amounts and asks to join. The result comes back as a signal: OnJoinedRoom makes the last
 * check and changes the scene, while a failure lifts the busy state.
 */
#include "lobby/tables/table_list.h"

#include "core/briscola_function.h"
#include "lobby/stakes/info_posta_manager.h"
#include "lobby/tables/select_room_manager.h"
#include "lobby/tables/table_rules.h"

namespace zarn {
namespace {

struct ServerInfo {
    QString IdTavolo;
    QString NomeTavolo;
    int Giocatori = 0;
    int Posti = 0;
    /// The trick being played, from 1; 0 before the game.
    int Mano = 0;
    ZarnRoomProperty Tavolo;
    QColor ColoreChiamata;
    bool Entrabile = false;
    bool MostraEntra = true;
};
BOOST_DESCRIBE_STRUCT(ServerInfo, (),
                      (IdTavolo, NomeTavolo, Giocatori, Posti, Mano, Tavolo, ColoreChiamata, Entrabile, MostraEntra))

/// The tables that need the fewest players come first, and the full ones last.
bool ComesBefore(const ServerInfo& a, const ServerInfo& b)
{
    // At five seats, tables with 4, 5 and 2 players get the keys 4, 0 and 2, so they are shown as
    // 4, 2 and the full one. Equal counts fall back on the id, which keeps the order steady
    // between refreshes.
    const auto key = [](const ServerInfo& row) {
        return std::pair(row.Giocatori < row.Posti ? row.Giocatori : 0, row.IdTavolo);
    };
    return key(a) > key(b);
}

} // namespace

bool GettoniSufficientiByRoom(Core& core, const ZarnRoomProperty& table, bool withMessage)
{
    const bool gemme = core.currencies.Gemme.Amount() >= GemmeRichieste(table.Impostazioni);
    const bool chips = core.currencies.Chips.Amount() >= ChipsRichieste(table.Variante, table.Impostazioni);
    // When both currencies are short, only the gems are named.
    if (withMessage && !(gemme && chips))
        core.dialogs.Toast(gemme ? "Chips Insufficienti" : "Gemme Insufficienti", 2);
    return gemme && chips;
}

void TableList::Start()
{
    const RoomClient& rooms = lobby.rooms;
    Listen(lobby.connection, &ConnectManager::roomListChanged, &TableList::AggiornaListaTavoliView);
    Listen(core.player, &PlayerData::changed, &TableList::AggiornaListaTavoliView);
    Listen(rooms, &RoomClient::StateChanged, &Screen::changed);
    Listen(rooms, &RoomClient::Disconnected, [this] { SetBusy(false); });
    Listen(rooms, &RoomClient::JoinedRoom, &TableList::OnJoinedRoom);
    // The answer counts only while it is still wanted: it must be for the room that was asked
    // about, and the player must not have pressed another table since.
    Listen(rooms, &RoomClient::PasswordRevealed, [this](const QString& room, const QString& password) {
        if (!revealing_.isEmpty() && room == revealing_ && room == stanza_.info.name) {
            revealing_.clear();
            OnEntra(password);
        }
    });
    Listen(rooms, &RoomClient::JoinRoomFailed, [this] {
        SetBusy(false);
        lobby.connection.Connect();
    });
    // The signals tell only of later changes, so the rooms that are already cached are drawn here.
    AggiornaListaTavoliView();
    // A request that this player sent may have been accepted since the list was read, and a friends-only table asks.
    core.web.LoadAmici();
}

void TableList::AggiornaListaTavoliView()
{
    std::vector<ServerInfo> rows;
    for (const auto& [name, room] : lobby.connection.CachedRoomList()) {
        if (!Lists(room))
            continue;
        const json::object& properties = room.info.properties;
        // A room without the property gives -1 and so hand 0, while a stored 0 gives hand 1. The
        // sum is made in 64 bits and then saturated, because the number comes from the room and
        // could be the largest int.
        const int manoView = RoomProperty<int>(properties, EnumRoomPropery::ManoView).value_or(-1);
        rows.push_back({.IdTavolo = name,
                        .NomeTavolo = RoomProperty<QString>(properties, EnumRoomPropery::NomeTavolo).value_or(""),
                        .Giocatori = room.info.playerCount,
                        .Posti = room.info.maxPlayers,
                        .Mano = Saturated(qint64(manoView) + 1),
                        .Tavolo = room.settings,
                        .ColoreChiamata = GetColorChiamataMinima(room.settings.Impostazioni.StartAsta),
                        .Entrabile = MayEnter(room),
                        .MostraEntra = !core.player.Profilo.LimitaTavolo});
    }
    std::ranges::sort(rows, ComesBefore);
    tables_.Assign(rows);
}

void TableList::OnClickEntra(const QString& idTavolo)
{
    // The room is looked up and tested again, since it may have filled or gone after its row was
    // drawn.
    const ListedRoom* room = lobby.connection.FindRoom(idTavolo);
    if (!room || !MayEnter(*room) || core.player.Profilo.LimitaTavolo || Busy())
        return;
    // A copy, because the password panel can stay open while the cached list changes.
    stanza_ = *room;
    if (core.dialogs.TavoliIndesiderato.contains(idTavolo))
        return core.dialogs.Indesiderato();
    if (stanza_.settings.Impostazioni.Password.isEmpty())
        return OnEntra();
    ShowPasswordPanel({});
}

void TableList::ShowPasswordPanel(const QString& knownPassword)
{
    knownPassword_ = knownPassword;
    passwordPanel_ = true;
    emit changed();
}

void TableList::OnClickInfo(const QString& idTavolo)
{
    navigator.Open<SelectRoomManager>({idTavolo});
}

void TableList::OnClickInfoPosta(const QString& idTavolo)
{
    if (const ListedRoom* room = lobby.connection.FindRoom(idTavolo))
        navigator.Open<InfoPostaManager>({room->settings});
}

void TableList::OnClickEntraButtonPassword(const QString& password)
{
    // The panel closes first on both ways, so a moderator waits for the service's answer without
    // it. PasswordRevealed then carries on with OnEntra.
    OnCloseInputPanel();
    // A moderator gets in all the same, with the password that the service tells him.
    if (core.player.Poteri.Password && lobby.rooms.AskPassword(stanza_.info.name)) {
        revealing_ = stanza_.info.name;
        return;
    }
    // The service keeps the password and judges what was typed; a wrong one is turned away as quietly as before.
    OnEntra(password);
}

void TableList::OnCloseInputPanel()
{
    passwordPanel_ = false;
    emit changed();
}

void TableList::Back()
{
    // The first step back only closes the panel, and the next one leaves the list.
    if (passwordPanel_)
        return OnCloseInputPanel();
    // A join that is under way would seat the player with no screen to show it.
    lobby.rooms.LeaveRoom();
    navigator.LoadScene(PreviousScene());
}

bool TableList::MayEnter(const ListedRoom& room) const
{
    const OpzioniTavoloModel& options = room.settings.Impostazioni;
    // A friends-only table opens to friends of the one player whose id its options carry.
    return !room.info.IsFull() && (!options.SoloAmici || core.player.IsMyFriend(options.PlayFabIdAmico));
}

bool TableList::UsesBlackList(const ZarnRoomProperty& table) const
{
    // A mode that the title data doesn't know counts as one without a black list.
    const ModalitaModel* mode = core.title.FindMode(table.Variante, table.Modalita);
    return mode && mode->BlackList;
}

void TableList::OnEntra(const QString& password)
{
    const ZarnRoomProperty& table = stanza_.settings;
    // Both checks come before the request, so a player who fails one never takes a seat. Each
    // tells him why.
    if (!GettoniSufficienti(table))
        return;
    if (IsTavolo8190(table.Variante, table.Impostazioni.StartAsta) && !core.player.Impostazioni.EntraTavolo8190)
        return core.dialogs.Toast(QString("INGRESSO TAVOLI %1 NON DISPONIBILE").arg(table.Impostazioni.StartAsta), 3);
    // The screen is busy only if the call reports that the join is under way; otherwise no signal
    // would come to free it.
    SetBusy(lobby.connection.JoinTavolo(stanza_.info.name, password));
}

void TableList::OnJoinedRoom()
{
    SetBusy(false);
    // The settings are read from the room that was joined, not from the listed copy, which may be
    // older.
    const ZarnRoomProperty table = SettingsOf(lobby.rooms.CurrentRoom().properties);
    if (UsesBlackList(table) && lobby.connection.IsPlayerInMyBlackList()) {
        core.dialogs.Toast("UN GIOCATORE AL TAVOLO É PRESENTE NELLA TUA BLACK LIST", 2);
        lobby.rooms.LeaveRoom();
        return;
    }
    // The selection must follow the table before the scene changes, as the list may show tables of
    // other variants and modes.
    core.selection.Variante = table.Variante;
    core.selection.Modalita = table.Modalita;
    navigator.LoadScene("Salotto");
}

} // namespace zarn
