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

} // namespace

void FoundTeam(World& world, const std::vector<Client*>& members, const QString& name, const QString& motto)
{
    QStringList ids;
    for (const Client* member : members)
        ids.append(member->Id());
    world.server.AddTeam(name, motto, ids);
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

void EnterTournamentGame(World& world, const std::vector<Client*>& clients, VarianteGioco variante,
                         ModalitaGioco modalita)
{
    const auto inGame = [](const Client* client) { return client->SceneName() == "Game"; };
    for (int second = 0; second < 60; ++second) {
        for (const Client* client : clients)
            StepTowardsTournament(client->GetApp(), variante, modalita);
        if (world.RunUntil([&] { return std::ranges::all_of(clients, inGame); }, 1))
            return;
    }
    const Client& late = **std::ranges::find_if_not(clients, inGame);
    throw std::runtime_error(QString("%1 is still in %2: %3")
                                 .arg(late->player.DisplayName, late.SceneName(), late.toasts.join("; "))
                                 .toStdString());
}

} // namespace zarn::test
