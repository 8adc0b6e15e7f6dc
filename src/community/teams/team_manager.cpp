/*
 * Runs the team screen: roster and budget for a member, invitations for a player without a team,
 * and the requests to join, leave or dissolve. Start chooses the first tab from HasTeam, and
 * OnClickTab loads what the chosen tab shows. The team record lives in the shared player data,
 * whose changed signal refreshes the properties. The menu's button reloads that record, and both
 * classes clear it through ForgetTeam.
 */
#include "community/teams/team_manager.h"

#include "community/team_tournament/team_boards.h"
#include "community/teams/team_popups.h"
#include "core/records/dates.h"
#include "platform/wire/social_messages.h"
#include "shell/menu/main_menu_manager.h"

namespace zarn {
namespace {

void ForgetTeam(PlayerData& player)
{
    player.Team = {};
    emit player.changed();
}

} // namespace

Future<bool> EliminaGiocatore(Core& core, const QString& playFabId)
{
    // The answer is tied to the web client, not to a screen. True means that the service accepted
    // the removal; the local team record is untouched, so a player who removes himself must have
    // it cleared by the caller.
    return core.web.Send(DeleteRequest(core.web.Urls().Team + "EliminaGiocatore.php", {{"PLAYFABID", playFabId}}))
        .Then(&core.web, [](const HttpResponse& response) { return response.Ok(); });
}

void TeamManager::Start()
{
    Listen(core_.player, &PlayerData::changed, [this] { emit changed(); });
    if (HasTeam())
        ShowMyTeam();
    else
        OnClickTab(RichiesteTab);
}

void TeamManager::ShowMyTeam()
{
    OnClickTab(PlayersTab);
    AggiornaBadget();
}

void TeamManager::AggiornaBadget()
{
    // The team's budget is kept as a virtual currency in the founder's inventory, so it is his id
    // that is asked for.
    core_.backend.Call(GetTeamBudget{core_.player.Team.Fondatore_PlayFabId})
        .Then(this, [this](const BackendResult<InventoryReply>& result) {
            badgetAmount_ = result.reply.value_or(InventoryReply{}).VirtualCurrency[TeamBudgetCode];
            emit changed();
        });
}

void TeamManager::OnClickTab(int tab)
{
    tab_ = tab;
    emit changed();
    if (tab == RichiesteTab)
        LoadRichieste();
    else if (HasTeam())
        LoadPlayer();
}

void TeamManager::OnClickCreaTeam()
{
    navigator.Open<CreaTeamManager>({Owned([this] {
        // Set before ShowMyTeam: HasTeam then holds although the record has no id, and without it
        // the players tab would load nothing.
        created_ = true;
        ShowMyTeam();
    })});
}

void TeamManager::OnClickEsciDalTeam()
{
    // Leaving takes effect without a question, unlike dissolving, which asks first. Both end in
    // the same request.
    LeaveTeam();
}

void TeamManager::OnClickSciogliTeam()
{
    core_.dialogs.Confirm("SCIOGLI TEAM",
                          "I GIOCATORI USCIRANNO DAL TEAM E IL SUO BUDGET ANDRÀ PERSO.\nDESIDERI SCIOGLIERE IL TEAM?",
                          this, [this] { LeaveTeam(); });
}

void TeamManager::LeaveTeam()
{
    SetBusy(true);
    // The local record is cleared only once the service has confirmed, so after a failure the
    // player still sees his team.
    EliminaGiocatore(core_, core_.player.Id()).Then(this, [this](bool left) {
        SetBusy(false);
        if (!left)
            return;
        ForgetTeam(core_.player);
        navigator.LoadScene("Menu");
    });
}

void TeamManager::OnClickMenu(int index)
{
    // The index comes from the view and may be older than the roster, so it is checked. std::ssize
    // is signed, which keeps the comparison with an int free of unsigned conversion.
    if (index >= 0 && index < std::ssize(roster_))
        navigator.Open<MenuPlayerTeam>({roster_[index], this});
}

void TeamManager::OnClickAccetta(const QString& fondatore)
{
    SetBusy(true);
    const Form form{
        {"MAX_PLAYERS", MaxTeamPlayers}, {"FONDATORE_PLAYFABID", fondatore}, {"PLAYER_PLAYFABID", core_.player.Id()}};
    // This step captures the core and the founder's id but not the screen, and it is tied to the
    // web client below. The new picture is thus stored even if the player has left the screen,
    // while the busy flag and the change of scene are left to the second step, which is tied to
    // it.
    const auto takePicture = [&core = core_, fondatore](const HttpResponse& response) {
        if (response.Ok()) {
            // A founder with the id A1 gives the picture name TEAM_A1.
            core.player.avatarImageUrl.Team = "TEAM_" + fondatore;
            core.cloud.AggionaAvatarUrl();
        } else {
            // The team may be full or no longer approved, or the invitation gone: the service says which.
            core.dialogs.Toast(response.ErrorText(), 3);
        }
        return response.Ok();
    };
    core_.web.Post(core_.web.Urls().Team + "AccettaRichiesta.php", form)
        .Then(&core_.web, takePicture)
        .Then(this, [this](bool joined) {
            SetBusy(false);
            if (joined)
                navigator.LoadScene("Menu");
        });
}

void TeamManager::LoadPlayer()
{
    SetBusy(true);
    const Form form{{"FONDATORE_PLAYFABID", core_.player.Team.Fondatore_PlayFabId}};
    core_.web.Post(core_.web.Urls().Team + "GetPlayers.php", form).Then(this, [this](const HttpResponse& response) {
        SetBusy(false);
        // An answer that cannot be read keeps the roster from before instead of emptying the list.
        roster_ = ReadRows<PlayerTeamDataModel>(response).value_or(roster_);
        // The dates are rewritten for display in a copy, so roster_ keeps them as received for the
        // member's menu. A date that cannot be parsed is shown as empty text.
        std::vector rows = roster_;
        for (PlayerTeamDataModel& row : rows) {
            const auto joined = ParseAnyDate(row.DataIscrizione);
            row.DataIscrizione = joined ? DateToString(*joined) : QString();
        }
        players_.Assign(rows);
    });
}

void TeamManager::LoadRichieste()
{
    SetBusy(true);
    core_.web.Get(core_.web.Urls().Team + "GetRichiesteRicevute.php", {{"PLAYER_PLAYFABID", core_.player.Id()}})
        .Then(this, [this](const HttpResponse& response) {
            SetBusy(false);
            // After a failed read the invitations already listed stay in place.
            if (const auto richieste = ReadRows<TeamPlayerDataModel>(response))
                richieste_.Assign(*richieste);
        });
}

void TeamMenuButton::Start()
{
    Listen(core_.player, &PlayerData::changed, [this] { emit changed(); });
    core_.web.GetMyTeam().Then(this, [this](LoadOutcome outcome) {
        // This is how a member learns that the founder has removed him.
        if (outcome == LoadOutcome::NoRecord)
            ForgetTeam(core_.player);
        // Having no team still leaves the button usable, as that player may found one or accept an
        // invitation. Only a failed load disables it, because the team record is then not known to
        // be current.
        interactable_ = outcome != LoadOutcome::Failed;
        emit changed();
    });
    core_.web.CountRichieste();
}

void TeamMenuButton::OnClickTeam()
{
    navigator.Scene<MainMenuManager>()->OnClickTeam();
}

void TeamManager::OnClickClassifica()
{
    navigator.Open<ClassificaPlayerMyTeamManger>();
}

} // namespace zarn
