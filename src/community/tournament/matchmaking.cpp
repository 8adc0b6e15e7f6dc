/*
 * Finds the player a tournament table and follows the room until the match begins. Start attaches
 * the room listeners, Search asks for a random room and supplies the options for a new one, and
 * room events then refresh the seats, turn blocked players away or load the game. The two
 * subclasses decide when to search, how to leave and which options the table gets. The base calls
 * them through virtual methods, so a change in Matchmaking affects both tournaments.
 */
#include "community/tournament/matchmaking.h"

#include "lobby/tables/table_rules.h"

namespace zarn {
namespace {

constexpr int SeatCount = 5;

struct SeatRow {
    QString PlayFabId;
    QString Name;
    QString Avatar;
    QString Team;
    bool Inactive = false;
};
// Code that reads the struct through Boost.Describe sees just the fields listed here, so a new
// field must be added to the list too.
BOOST_DESCRIBE_STRUCT(SeatRow, (), (PlayFabId, Name, Avatar, Team, Inactive))

InfoTeamInRoom TeamOf(const RoomPlayer& player)
{
    // A player whose properties hold no readable team gets an empty one, so callers need no test.
    return DecodeText<InfoTeamInRoom>(player.properties, PlayerKey::Team).value_or(InfoTeamInRoom{});
}

OpzioniTavoloModel TournamentOptions(VarianteGioco variante)
{
    const bool giroMorto = variante == VarianteGioco::GiroMorto;
    // The opening bid is 81 for GiroMorto, 91 for Monte and 71 otherwise; a subclass can still
    // replace it in SetTableOptions.
    OpzioniTavoloModel options{.StartAsta = giroMorto                          ? 81
                                            : variante == VarianteGioco::Monte ? 91
                                                                               : 71,
                               .MostraPunti = false};
    SetHands(options, variante, giroMorto ? 7 : 8);
    return options;
}

} // namespace

QString Matchmaking::Giocatori() const
{
    return QString("%1/%2").arg(lobby.rooms.CurrentRoom().PlayerCount()).arg(SeatCount);
}

void Matchmaking::Start()
{
    // Set before a search can begin, because NewRoom copies it into the table.
    core.selection.TipoTavolo = EnumSessione::Torneo;
    const RoomClient& rooms = lobby.rooms;
    Listen(rooms, &RoomClient::JoinedRoom, &Matchmaking::OnJoinedRoom);
    Listen(rooms, &RoomClient::PlayerEntered, &Matchmaking::OnPlayerEntered);
    Listen(rooms, &RoomClient::PlayerLeft, &Matchmaking::OnPlayersChanged);
    Listen(rooms, &RoomClient::StateChanged, &Matchmaking::OnPlayersChanged);
    Listen(rooms, &RoomClient::EventReceived, &Matchmaking::OnEvent);
    Listen(rooms, &RoomClient::JoinRandomFailed, [this] {
        Back();
        core.dialogs.Toast("NON POSSIBILE", 2);
    });
    // Fills the seats at once, without waiting for the first room event. The call is virtual, so
    // RandomRoomTeam's version runs for a team table.
    OnPlayersChanged();
}

void Matchmaking::Search()
{
    // Variant, mode and seat count must all be in the filter, or the player could land at a table
    // of another kind.
    RoomFilter filter{RoomChange(EnumRoomPropery::Variante, core.selection.Variante), SeatCount};
    MergeProperties(filter.properties, RoomChange(EnumRoomPropery::Modalita, core.selection.Modalita));
    CreaPlayerProperty();
    lobby.rooms.JoinRandomRoom(std::move(filter), NewRoom());
}

RoomOptions Matchmaking::NewRoom() const
{
    const BriscolaManager& selection = core.selection;
    ZarnRoomProperty table{selection.TipoTavolo, selection.Variante, selection.Modalita,
                           TournamentOptions(selection.Variante)};
    // Runs after the tournament defaults, so that the subclass can override them, and before
    // TableOptions reads the table.
    SetTableOptions(table.Impostazioni);
    RoomOptions room = TableOptions(table, core.player.DisplayName, core.title.DefaultServer.PlayerTTLSalotto);
    room.properties[KeyOf(EnumRoomPropery::PlayersInRoom)] = "";
    // The table type remains a property of the room but is not among the keys shown to the lobby.
    std::erase(room.lobbyKeys, NameOf(EnumRoomPropery::TipoTavolo));
    return room;
}

void Matchmaking::OnPlayersChanged()
{
    std::vector<SeatRow> rows;
    for (const RoomPlayer& player : lobby.rooms.CurrentRoom().players)
        rows.push_back(
            {player.userId, player.nickName, ProfiloOf(player).Avatar, TeamOf(player).Name, player.inactive});
    // Pads with empty rows, so the view has five seats even when three players are present.
    rows.resize(SeatCount);
    seats_.Assign(rows);
    emit changed();
}

void Matchmaking::OnJoinedRoom()
{
    OnPlayersChanged();
    // Checks the players already seated when this one arrives; OnPlayerEntered covers those who
    // come later.
    if (KeepsBlockedPlayersApart() && lobby.connection.IsPlayerInMyBlackList()) {
        Back();
        core.dialogs.Toast("UN GIOCATORE AL TAVOLO É PRESENTE NELLA TUA BLACK LIST", 2);
    }
}

void Matchmaking::OnPlayerEntered(const RoomPlayer& player)
{
    OnPlayersChanged();
    RoomClient& rooms = lobby.rooms;
    // The newcomer is not removed from here: he is named by his actor number and leaves by himself
    // in OnEvent. The other receivers ignore the event, as the number is not theirs.
    if (KeepsBlockedPlayersApart() && core.player.IsInMyBlackList(player.userId))
        rooms.RaiseEvent(MatchEvent::Espelli, {{"IDPLAYER", player.actor}}, Receivers::Others, Caching::AddToRoomCache);
    else if (rooms.IsMasterClient() && rooms.CurrentRoom().IsFull() && rooms.CurrentRoom().IsEveryoneActive())
        navigator.LoadScene("Game");
}

void Matchmaking::OnEvent(const RoomEvent& event)
{
    if (event.Is(MatchEvent::LoadMatch) && event.fromMaster)
        navigator.LoadScene("Game");
    else if (event.Is(MatchEvent::Espelli) && Decode<int>(event.payload, "IDPLAYER") == lobby.rooms.LocalActor() &&
             lobby.rooms.CurrentRoom().Player(event.sender))
        Back();
}

void RandomRoomManager::Start()
{
    lobby.connection.ConnectTo(core.selection.Variante);
    // The search waits for the lobby, since this screen opens its own connection.
    Listen(lobby.rooms, &RoomClient::JoinedLobby, [this] { Search(); });
    Matchmaking::Start();
}

void RandomRoomManager::Back()
{
    Close();
    lobby.rooms.Disconnect();
}

void RandomRoomManager::SetTableOptions(OpzioniTavoloModel& options) const
{
    // ChiamaDue opens at 61 in place of the 71 that TournamentOptions gives it.
    if (core.selection.Variante == VarianteGioco::ChiamaDue)
        options.StartAsta = 61;
}

void RandomRoomTeam::Start()
{
    // The mode must be set first, because the search filter and the new table both read it.
    core.selection.Modalita = ModalitaGioco::TorneoTeam;
    Matchmaking::Start();
    // However its table is left, the player is back at the list, still connected. A room that he was still leaving
    // when the search began is not its table.
    Listen(lobby.rooms, &RoomClient::JoinedRoom, [this] { joined_ = true; });
    Listen(lobby.rooms, &RoomClient::LeftRoom, [this] {
        if (joined_)
            Close();
    });
    // The delay keeps players who press together from choosing their table.
    const int delay = core.platform.random.Between(0, std::max(1, core.title.TorneoTeam.JoinDelay) - 1);
    // A JoinDelay of 5 draws between 0 and 4, and a JoinDelay of 0 gives no delay. The lobby
    // listener is added after the wait, so that joining the lobby cannot start a search early.
    After(delay, [this] {
        Listen(lobby.rooms, &RoomClient::JoinedLobby, [this] { Search(); });
        Search();
    });
}

void RandomRoomTeam::Back()
{
    Close();
    lobby.rooms.LeaveRoom();
}

void RandomRoomTeam::SetTableOptions(OpzioniTavoloModel& options) const
{
    const ModalitaModel* mode = lobby.CurrentMode();
    // Without a current mode the table keeps the tournament defaults.
    if (!mode)
        return;
    options.PostaChips = mode->Posta.PostaChips;
    options.IngressoChips = mode->Posta.IngresssoChips;
    options.IngressoGemme = mode->Posta.IngressoGemme;
    options.CauzioneGemme = mode->Posta.CauzioneGemme;
    options.CashBackGemme = mode->Posta.CashBackGemme;
}

bool RandomRoomTeam::KeepsBlockedPlayersApart() const
{
    const ModalitaModel* mode = lobby.CurrentMode();
    return mode && mode->BlackList;
}

void RandomRoomTeam::CreaPlayerProperty()
{
    Matchmaking::CreaPlayerProperty();
    const TeamDataModel& team = core.player.Team;
    const InfoTeamInRoom info{team.Fondatore_PlayFabId, team.TeamName, team.Motto};
    // TeamOf reads this property back on the other players' devices.
    lobby.rooms.SetPlayerProperties({{PlayerKey::Team, PropertyValue(info)}});
}

void RandomRoomTeam::OnPlayersChanged()
{
    Matchmaking::OnPlayersChanged();
    // Each client at the table gets here, so the master alone writes the shared list.
    if (!lobby.rooms.IsMasterClient())
        return;
    TeamInfoList teams;
    std::ranges::transform(lobby.rooms.CurrentRoom().players, std::back_inserter(teams.Players), TeamOf);
    lobby.rooms.SetRoomProperties(RoomChange(EnumRoomPropery::PlayersInRoom, teams));
}

} // namespace zarn
