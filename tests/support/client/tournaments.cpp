/*
 * Drives clients through their own screens into a tournament by looking at the front screen and
 * pressing the button that leads onward. One step presses at most one button and keeps no memory
 * of earlier ones, so it can start from any screen it recognises. Advance repeats that step on the
 * virtual clock until a condition holds, and the functions that open tables or enter a game differ
 * mainly in the condition they pass.
 */
#include "support/client/tournaments.h"

#include "community/team_tournament/tavoli_team_manager.h"
#include "community/team_tournament/varianti_torneo_team_manager.h"
#include "community/tournament/rientra_manager.h"
#include "community/tournament/variante_torneo_manager.h"
#include "core/dialogs/dialog_screens.h"
#include "shell/menu/main_menu_manager.h"

namespace zarn::test {
namespace {

void StepTowardsIndividual(Screen* front, const QString& variante)
{
    if (auto* menu = qobject_cast<MainMenuManager*>(front))
        menu->Widget<TorbneoButtonManager>()->OnClickTorneo();
    else if (auto* variants = qobject_cast<VarianteTorneoManager*>(front))
        variants->OnClik(variante);
    else if (auto* reentry = qobject_cast<RientraManager*>(front))
        reentry->OnClickRientra();
}

// The choice depends on the manche: it must be paid for and have games left. With a MaxPartite of
// 3, a paid manche with 2 games started goes on to the tables, while one with 3 started leads to
// paying for another.
void StepTowardsTeams(Core& core, Screen* front, VarianteGioco variante)
{
    const StatisticaTorneoDataModel& manche = core.player.StatisticaTeam[variante];
    const bool mayPlay = manche.DirittoVersato && manche.Iniziate < core.title.TorneoTeam.Find(variante)->MaxPartite;
    if (auto* menu = qobject_cast<MainMenuManager*>(front))
        menu->Widget<TorneoTeamButton>()->OnClickTorneoTeam();
    else if (auto* variants = qobject_cast<VariantiTorneoTeamManager*>(front))
        mayPlay ? variants->OnClickEntra(NameOf(variante)) : variants->OnClickDiritto(NameOf(variante));
    else if (auto* tables = qobject_cast<TavoliTeamManager*>(front))
        mayPlay&& core.selection.Variante == variante ? tables->OnClickGioca() : tables->Back();
    else if (auto* question = qobject_cast<YesNoManager*>(front);
             question && core.navigator.Scene<VariantiTorneoTeamManager>())
        question->OnClickConferma();
}

void Advance(World& world, Client& client, VarianteGioco variante, ModalitaGioco modalita,
             const std::function<bool()>& hasArrived)
{
    // The rounds numbered 0 to 59 wait up to half a second each, so a client has about 30 virtual
    // seconds before the throw. Rounds in which the screen was busy and nothing was pressed count
    // too.
    for (int press = 0; !hasArrived(); ++press) {
        if (press == 60)
            throw std::runtime_error(QString("%1 is stuck in %2: %3")
                                         .arg(client->player.DisplayName, client.SceneName(), client.toasts.join("; "))
                                         .toStdString());
        StepTowardsTournament(client.GetApp(), variante, modalita);
        std::ignore = world.RunUntil(hasArrived, 0.5);
    }
}

} // namespace

void FoundTeam(World& world, const std::vector<Client*>& members, const QString& name, const QString& motto)
{
    QStringList ids;
    for (const Client* member : members)
        ids.append(member->Id());
    world.server.AddTeam(name, motto, ids);
    // The team was written straight into the server, so each client has to ask for it before its
    // screens are used.
    for (const Client* member : members)
        world.Await((*member)->web.GetMyTeam());
}

void StepTowardsTournament(App& app, VarianteGioco variante, ModalitaGioco modalita)
{
    Screen* front = app.core.navigator.Front();
    if (front->Busy())
        return;
    if (modalita == ModalitaGioco::Torneo)
        StepTowardsIndividual(front, NameOf(variante));
    else
        StepTowardsTeams(app.core, front, variante);
}

void OpenTeamTables(World& world, const std::vector<Client*>& clients, VarianteGioco variante)
{
    for (Client* client : clients)
        Advance(world, *client, variante, ModalitaGioco::TorneoTeam,
                [client] { return client->SceneName() == "TavoliTeam"; });
    world.Run(1);
}

void EnterTournamentGame(World& world, const std::vector<Client*>& clients, VarianteGioco variante,
                         ModalitaGioco modalita)
{
    // One by one, so that they sit in the order given.
    for (Client* client : clients) {
        Advance(world, *client, variante, modalita, [client] {
            return client->Rooms().InRoom() && (client->Popup<Matchmaking>() || client->SceneName() == "Game");
        });
    }
    // A second pass is needed because the first accepts the matchmaking popup. Waiting there for
    // the game itself would hold up the first client, since the others would not have sat down
    // yet.
    for (Client* client : clients)
        Advance(world, *client, variante, modalita, [client] { return client->SceneName() == "Game"; });
}

} // namespace zarn::test
