/*
 * Lets the players of a finished game choose whether to play on at the same table, and moves this
 * client to the next scene. Each choice is published as player properties of the room, so Refresh
 * can work out the common state anew from the room whenever a property, the membership or the
 * master changes. The master loads the next game once everyone continues; the others follow on his
 * LoadMatch event. continuing_ holds the local choice and decides whether such an event, a
 * departure or a return to the lobby moves this player. game_ stays fixed and supplies the seats,
 * even for those who have left.
 */
#include "match/ending/fine_partita_manager.h"

#include "core/records/tournament_rules.h"
#include "lobby/connection/riconnesione.h"
#include "lobby/tables/select_room_manager.h"
#include "lobby/tables/table_list.h"
#include "lobby/waiting_room/room_chat.h"
#include "match/ending/score_screens.h"
#include "rules/match/risultato.h"

namespace zarn {
namespace {

constexpr double SecondsToChoose = 60;

// One row of the lists. Inactive and Gone exclude each other: an inactive player is still found in
// the room, a gone one is not.
struct EndMatchPlayer : SeatOfGame {
    bool Mine = false;
    bool Pronto = false;
    bool Inactive = false;
    bool Gone = false;
    bool Kickable = false;
    bool AddAmico = false;
};
// A new member must be named here too, or Boost.Describe does not see it.
BOOST_DESCRIBE_STRUCT(EndMatchPlayer, (SeatOfGame), (Mine, Pronto, Inactive, Gone, Kickable, AddAmico))

} // namespace

FinePartitaManager::FinePartitaManager(Match& match)
    : Screen(match.core.navigator), match_(match), core_(match.core), rooms_(match.lobby.rooms),
      game_(match.Ultima.value()), table_{.Variante = game_.ref.Variante,
                                          .Modalita = game_.ref.Modalita,
                                          .Impostazioni = game_.partita.opzioni}
{}

void FinePartitaManager::Start()
{
    Embed("EndMatch/Actions");
    Listen(rooms_, &RoomClient::PlayerPropertiesChanged, &FinePartitaManager::Refresh);
    Listen(rooms_, &RoomClient::PlayerEntered, &FinePartitaManager::Refresh);
    Listen(rooms_, &RoomClient::PlayerLeft, &FinePartitaManager::Refresh);
    Listen(rooms_, &RoomClient::MasterClientSwitched, &FinePartitaManager::Refresh);
    Listen(rooms_, &RoomClient::JoinedRoom, [this] {
        // The choice may have been lost with the connection.
        if (continuing_)
            Publish(true);
        Refresh();
    });
    Listen(rooms_, &RoomClient::JoinRoomFailed, [this] { core_.dialogs.TimeOut(); });
    Listen(rooms_, &RoomClient::EventReceived, &FinePartitaManager::OnEvent);
    // Someone waiting for the next game who ends up in the lobby has no table left to wait at.
    Listen(rooms_, &RoomClient::JoinedLobby, [this] {
        if (continuing_)
            OnClickEsci();
    });
    timer_.Start(SecondsToChoose, [this] { OnClickEsci(); });
    rooms_.SetPlayerTtl(core_.title.DefaultServer.PlayerTTLEndGame);
    ShowRows();

    match_.economy.objectives.CheckObbiettivo(game_.partita[game_.localSeat].ruolo, Chiamata(), TotaleCompagni());
    if (const auto session = FinalScoreOfSession()) {
        // FinalScoreOfSession gives a score for these two modes only, so anything but Torneo is a
        // team table here.
        const QString torneo = table_.Modalita == ModalitaGioco::Torneo ? "Torneo" : "Torneo a squadre";
        navigator.Open<FineSessioneManager>({torneo + " · " + NameOf(table_.Variante), session->punti, session->partite,
                                             Owned([this] { OnClickEsci(); })});
    }
    match_.economy.interstitial.Show();
    // The panel of a connection that dropped at the table has gone with that scene.
    if (!rooms_.IsConnected())
        navigator.Open<Riconnesione>({DisconnectCause::ConnectionLost});
}

FineSessioneManager::FineSessioneManager(Navigator& navigator, Arguments arguments)
    : Screen(navigator), titolo_(std::move(arguments.titolo)), punti_(arguments.punti), partite_(arguments.partite),
      esci_(std::move(arguments.esci))
{}

int FinePartitaManager::TotaleCompagni() const
{
    // The qualifier is needed: unqualified, the name would find this member function, which takes
    // no argument.
    return zarn::TotaleCompagni(game_.partita);
}

void FinePartitaManager::OnClickContinua()
{
    // A running timer means that no choice has been made yet. This drops a second click, and one
    // after an expulsion, which stops the timer as well.
    if (!timer_.Running())
        return;
    timer_.Stop();
    const bool funds = GettoniSufficientiByRoom(core_, table_, false);
    if (FinalScoreOfSession() || (!funds && table_.Modalita == ModalitaGioco::Torneo))
        return OnClickEsci();
    // Only modes other than Torneo get here without funds. continuing_ is still false, so reaching
    // the lobby does not trigger OnClickEsci before the menu loads.
    if (!funds) {
        Publish(false);
        rooms_.LeaveRoom();
        return After(2, [this] { navigator.LoadScene("Menu"); });
    }
    // Refresh leaves an undecided player on this screen when somebody goes, so the departure has
    // to be checked again now that he chooses.
    if (GiocatoreUscito())
        return BackToSalotto();
    // Set before publishing, so that a Refresh set off by the new properties already sees the
    // choice.
    continuing_ = true;
    Publish(true);
    emit changed();
}

// The timer, the session panel, a lost wait and BackToSalotto end here as well as the button, so
// it can run without a click.
void FinePartitaManager::OnClickEsci()
{
    Publish(false);
    match_.LeaveTable(table_.Modalita);
}

void FinePartitaManager::OnClickScore()
{
    navigator.Open<ScoreManager>();
}

void FinePartitaManager::OnClickDettaglioCarte()
{
    navigator.Open<DettaglioCarteMannager>();
}

void FinePartitaManager::OnClickAddFriend(int seat)
{
    AskFriendship(core_, this, RefOf(seat), [this, seat] {
        // Remembered for the life of this screen only; ShowRows then clears AddAmico for the seat.
        friendsAsked_.insert(seat);
        ShowRows();
    });
}

void FinePartitaManager::OnClickBLackList(int seat)
{
    core_.dialogs.Confirm("BLACK LIST", "DESISERI AGGIUNGERE IL GIOCATORE NELLA TUA BLACK LIST?", this,
                          [this, seat] { AskBlock(core_, this, RefOf(seat)); });
}

void FinePartitaManager::OnClickKickPlayer(int seat)
{
    // The event goes to all the others and names its target by actor; each receiver decides in
    // OnEspelli whether it applies.
    rooms_.RaiseEvent(MatchEvent::Espelli, {{"IDPLAYER", game_.players.at(seat).actor}}, Receivers::Others,
                      Caching::AddToRoomCache);
}

void FinePartitaManager::OnClickSegnala(int seat)
{
    if (!MayReport(core_))
        return;
    AskReport(core_, this, RefOf(seat), "sia", [this](const PlayerRef& reported) {
        // Without any chat lines from the reported player, no report is sent.
        if (const QString lines = LinesOf(game_.chat, reported.PlayFabId); !lines.isEmpty())
            core_.web.SegnalaGiocatore(game_.ref.IdTavolo, game_.ref.IdMatch, reported, lines);
    });
}

void FinePartitaManager::OnClickSegnala91(int seat)
{
    // Unlike OnClickSegnala, this passes on the whole chat and asks nothing first.
    core_.web.SegnalaAbuso91(game_.ref.IdTavolo, table_, RefOf(seat), game_.chat);
}

PlayerRef FinePartitaManager::RefOf(int seat) const
{
    // Taken from the finished game and not from the room, so it also works for a player who has
    // left.
    return {game_.players.at(seat).userId, game_.players.at(seat).nickName};
}

// Compares by actor, so a newcomer does not make up for a missing player. An inactive one still
// counts as present.
bool FinePartitaManager::GiocatoreUscito() const
{
    return std::ranges::any_of(game_.players,
                               [this](const RoomPlayer& player) { return !rooms_.CurrentRoom().Player(player.actor); });
}

// Asked from both sides: ShowRows passes the local player's rights, OnEspelli those of the sender.
// A mode that is not found allows no expulsion.
bool FinePartitaManager::MayExpel(bool master, const PoteriPlayer& poteri) const
{
    const ModalitaModel* mode = core_.title.FindMode(table_.Variante, table_.Modalita);
    return mode && mode->ConsentiEspulsione && (master || poteri.Espulsione);
}

/// The score of a tournament session or of a team's manche whose last game this was.
auto FinePartitaManager::FinalScoreOfSession() const -> std::optional<SessionScore>
{
    // With a limit of 5, a count of 4 gives no score and 5 gives one. An empty result means that
    // the session goes on or that the table belongs to neither mode.
    if (table_.Modalita == ModalitaGioco::Torneo) {
        const ObbiettivoTorneoDataModel& sessione = core_.player.StatisticaTorneo[table_.Variante];
        if (sessione.Giocate >= GetMaxPartite(core_.title.Torneo, table_.Variante))
            return SessionScore{sessione.Punti, sessione.Giocate};
    } else if (const auto* torneo = core_.title.TorneoTeam.Find(table_.Variante); torneo && IsTeamTable()) {
        const StatisticaTorneoDataModel& manche = core_.player.StatisticaTeam[table_.Variante];
        if (manche.Iniziate >= torneo->MaxPartite)
            return SessionScore{manche.GetPunti(*torneo), manche.Iniziate};
    }
    return std::nullopt;
}

void FinePartitaManager::Refresh()
{
    ShowRows();
    // Outside a room, missing players say nothing about who left, so only the rows are updated.
    if (!rooms_.InRoom())
        return;
    if (GiocatoreUscito()) {
        // An undecided player may stay and look at the result, except in a Torneo, where
        // BackToSalotto leads out of the table.
        if (continuing_ || table_.Modalita == ModalitaGioco::Torneo)
            BackToSalotto();
    } else if (rooms_.IsMasterClient() && EverybodyContinues()) {
        navigator.LoadScene("Game");
    }
}

/// A former master may have gone ahead to the table already; whoever is master now follows him.
bool FinePartitaManager::EverybodyContinues() const
{
    const Room& room = rooms_.CurrentRoom();
    // The count matters: if four of five players remain and all continue, all_of alone would be
    // satisfied.
    return std::ssize(room.players) == SeatCount && std::ranges::all_of(room.players, [](const RoomPlayer& player) {
               return player.Flag(PlayerKey::Continua) || player.Flag(PlayerKey::InGame);
           });
}

void FinePartitaManager::ShowRows()
{
    std::vector<EndMatchPlayer> compagni;
    std::vector<EndMatchPlayer> avversari;
    // Goes through the seats of the finished game, so a player who has left keeps his row, marked
    // Gone, and a newcomer gets none.
    for (const Seat seat : AllSeats) {
        const RoomPlayer* player = rooms_.CurrentRoom().Player(game_.players.at(std::size_t(seat)).actor);
        EndMatchPlayer row{SeatOf(game_, seat)};
        row.Mine = seat == game_.localSeat;
        row.Pronto = player && player->Flag(PlayerKey::Continua);
        row.Inactive = player && player->inactive;
        row.Gone = !player;
        row.Kickable = player && !row.Mine && MayExpel(rooms_.IsMasterClient(), core_.player.Poteri);
        row.AddAmico = !row.Mine && !friendsAsked_.contains(row.Seat);
        (IsCompagni(row.Ruolo) ? compagni : avversari).push_back(row);
    }
    compagni_.Assign(compagni);
    avversari_.Assign(avversari);
}

void FinePartitaManager::OnEvent(const RoomEvent& event)
{
    // A player who has not chosen to continue is not pulled into the next game.
    if (event.Is(MatchEvent::LoadMatch) && event.fromMaster && continuing_)
        navigator.LoadScene("Game");
    else if (event.Is(MatchEvent::Espelli))
        OnEspelli(event);
}

void FinePartitaManager::OnEspelli(const RoomEvent& event)
{
    const RoomPlayer* sender = rooms_.CurrentRoom().Player(event.sender);
    // Ignored unless it names this player, who must not hold the expulsion power himself, and
    // comes from someone still in the room with the right to expel.
    if (Decode<int>(event.payload, "IDPLAYER") != rooms_.LocalActor() || core_.player.Poteri.Espulsione || !sender ||
        !MayExpel(event.fromMaster, PowersOf(*sender)))
        return;
    core_.dialogs.TavoliIndesiderato.insert(game_.ref.IdTavolo);
    // With the timer stopped OnClickContinua does nothing, and with continuing_ cleared the
    // JoinedLobby handler does not leave before the notice has been dealt with. Both must precede
    // LeaveRoom.
    timer_.Stop();
    continuing_ = false;
    expelled_ = true;
    emit changed();
    rooms_.LeaveRoom();
    core_.dialogs.Indesiderato(this, [this] { OnClickEsci(); });
}

void FinePartitaManager::Publish(bool continua)
{
    // The two flags are always opposites and go out in one call.
    rooms_.SetPlayerProperties({{PlayerKey::Continua, continua}, {PlayerKey::IsUscito, !continua}});
}

/// A tournament table has no waiting room, and neither has a player who has lost his seat.
void FinePartitaManager::BackToSalotto()
{
    if (table_.Modalita == ModalitaGioco::Torneo || IsTeamTable() || rooms_.CurrentRoom().name.isEmpty())
        return OnClickEsci();
    // Withdraws the choice, since a Continua left set would still count in EverybodyContinues on
    // clients that remain here.
    Publish(false);
    navigator.LoadScene("Salotto");
}

} // namespace zarn
