/*
 * Keeps a live list of the team tables in the selected variant and mode, and sends the player on
 * to the matchmaking. A change of the connection's room list runs AggiornaListaTavoli, which
 * updates the rows in place and hands them to the model. OnClickGioca checks the mode, the stakes
 * and the manche's limit before it opens the matchmaking popup.
 */
#include "community/team_tournament/tavoli_team_manager.h"

namespace zarn {
namespace {

/// A player must be able to lose this many stakes.
constexpr qint64 StakesRequired = 20;

} // namespace

TavoliTeamManager::TavoliTeamManager(Lobby& lobby)
    : Screen(lobby.core.navigator), lobby_(lobby), core_(lobby.core),
      manche_(core_.player.StatisticaTeam[core_.selection.Variante])
{
    // Without rules for the variant MaxPartite stays 0, and OnClickGioca then refuses every match
    // as beyond the limit.
    if (const auto* torneo = core_.title.TorneoTeam.Find(core_.selection.Variante))
        torneo_ = *torneo;
}

void TavoliTeamManager::Start()
{
    Listen(lobby_.connection, &ConnectManager::roomListChanged, &TavoliTeamManager::AggiornaListaTavoli);
    AggiornaListaTavoli();
}

void TavoliTeamManager::OnClickGioca()
{
    const ModalitaModel* mode = lobby_.CurrentMode();
    if (!mode)
        return core_.dialogs.Toast("NON POSSIBILE", 2);
    // For a stake of 500 chips the player needs 20 * 500 = 10000.
    if (!core_.currencies.GemmeoChipsSufficienti(mode->Posta.CauzioneGemme, StakesRequired * mode->Posta.PostaChips))
        return;
    if (manche_.Iniziate >= torneo_.MaxPartite)
        return core_.dialogs.Toast("SESSIONE PARTITE COMPLETATA", 2);
    if (!lobby_.rooms.IsConnected())
        lobby_.connection.Connect();
    navigator.Open<RandomRoomTeam>();
}

void TavoliTeamManager::Back()
{
    lobby_.rooms.Disconnect();
    navigator.LoadScene("VariantiTorneoTeam");
}

void TavoliTeamManager::AggiornaListaTavoli()
{
    // Tables that are shown keep their places, and new ones come last.
    std::erase_if(listaTavoli_, [this](const TeamTableRow& row) { return !lobby_.connection.FindRoom(row.IdTavolo); });
    for (const auto& [name, room] : lobby_.connection.CachedRoomList()) {
        if (room.settings.Variante != core_.selection.Variante || room.settings.Modalita != core_.selection.Modalita)
            continue;
        auto row = std::ranges::find(listaTavoli_, name, &TeamTableRow::IdTavolo);
        // A new table gets an empty row at the end, filled below like a known one. The iterator is
        // taken from emplace because growing the vector invalidates the old one.
        if (row == listaTavoli_.end())
            row = listaTavoli_.emplace(row);
        const auto teams = RoomProperty<TeamInfoList>(room.info.properties, EnumRoomPropery::PlayersInRoom);
        *row = {name, teams.value_or(TeamInfoList{}).Players, !room.info.open};
    }
    // Rooms without a readable player list still get a row, with an empty team. A room that is no
    // longer open is shown as playing.
    tables_.Assign(listaTavoli_);
}

} // namespace zarn
