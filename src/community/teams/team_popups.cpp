/*
 * Runs two team popups: one founds a team, the other hands gems to a member or removes him.
 * Founding is a chain: the picked image is scaled into customTexture_, OnClickInvia checks the
 * input and uploads the image, Register sends the team's data with the image, and OnRegistered
 * copies the result into the shared player record. In both popups the busy flag is set before a
 * request and cleared once the reply is in, and Back does nothing in between.
 */
#include "community/teams/team_popups.h"

#include "community/teams/team_manager.h"
#include "platform/base/numbers.h"

namespace zarn {
namespace {

constexpr int LargestPick = 1000;
constexpr QSize LogoSize{256, 256};

} // namespace

void CreaTeamManager::OnClickLoadImage()
{
    core_.gallery.Pick(LargestPick).Then(this, [this](const QImage& picked) {
        // A null image leaves the previous logo in place.
        if (picked.isNull())
            return;
        // The ratio is ignored so that the logo is exactly 256 by 256: a 512 by 256 picture is
        // squeezed to half its width.
        customTexture_ = picked.scaled(LogoSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        emit changed();
    });
}

void CreaTeamManager::OnClickInvia(const QString& teamName, const QString& motto)
{
    if (teamName.isEmpty())
        return core_.dialogs.Toast("INSERIRE UN NOME PER IL TEAM", 2);
    if (motto.isEmpty())
        return core_.dialogs.Toast("INSERIRE UN MOTTO PER IL TEAM", 2);
    if (customTexture_.isNull())
        return core_.dialogs.Toast("INSERIRE UN LOGO PER IL TEAM", 2);

    SetBusy(true);
    // The image is named after the player's id, and OnRegistered builds the same name for the
    // team's picture. Name and motto are captured by value because the reply may come after the
    // caller's strings are gone.
    core_.web
        .Upload(core_.web.Urls().TeamImageUrl + "Upload.php", "myimage", "TEAM_" + core_.player.Id(), customTexture_)
        .Then(this, [this, teamName, motto](const HttpResponse& response) {
            // The busy flag stays set on this path, since Register sends a second request and
            // clears it on that reply.
            if (response.Ok())
                return Register(teamName, motto);
            SetBusy(false);
            core_.dialogs.Toast(response.ErrorText(), 3);
        });
}

void CreaTeamManager::Back()
{
    if (!Busy())
        Close();
}

void CreaTeamManager::Register(const QString& teamName, const QString& motto)
{
    const Form form{{"TEAMNAME", teamName},
                    {"MOTTO", motto},
                    {"FONDATORE_PLAYFABID", core_.player.Id()},
                    {"FONDATORE_DISPLAYNAME", core_.player.DisplayName}};
    core_.web.Upload(core_.web.Urls().Team + "AddTeam.php", "LOGO", "myImage", customTexture_, form)
        .Then(this, [this, teamName, motto](const HttpResponse& response) {
            SetBusy(false);
            if (!response.Ok())
                return core_.dialogs.Toast("RICHIESTA TEAM NON INVIATA, RIPROVA", 2);
            // An empty body means that the team was accepted. Otherwise words found in the body
            // choose the toast, so they must match the script's replies.
            if (response.body.isEmpty())
                return OnRegistered(teamName, motto);
            if (response.body.contains("Nome"))
                core_.dialogs.Toast("Nome Team non disponibile", 2);
            if (response.body.contains("Fondatore"))
                core_.dialogs.Toast("Hai già un Team", 2);
        });
}

void CreaTeamManager::OnRegistered(const QString& teamName, const QString& motto)
{
    PlayerData& player = core_.player;
    player.avatarImageUrl.Team = "TEAM_" + player.Id();
    // The name depends on the player's id alone, so a picture kept under it from before would hide
    // the new logo.
    core_.images.Forget(player.avatarImageUrl.Team + ".png");
    player.Team.TeamName = teamName;
    player.Team.Motto = motto;
    player.Team.Fondatore_PlayFabId = player.Id();
    // Sent after the last field is set, so that listeners read a complete team.
    emit player.changed();
    core_.cloud.AggiornaTeam();
    core_.dialogs.Toast("RICHIESTA TEAM INVIATA", 2);
    onSuccess_();
    Close();
}

MenuPlayerTeam::MenuPlayerTeam(Core& core, const Arguments& arguments)
    : Screen(core.navigator), core_(core), team_(*arguments.team), dataModel_(arguments.member)
{
    // The budget belongs to the scene, so its signal is passed on to make the view read Budget
    // again.
    Listen(team_, &Screen::changed, [this] { emit changed(); });
}

int MenuPlayerTeam::Budget() const
{
    // A popup that is not open reports 0, and OnClickRicarica then refuses whatever amount it is
    // given.
    return IsOpen() ? team_.BadgetAmount() : 0;
}

bool MenuPlayerTeam::MayRemove() const
{
    // The founder cannot remove himself, and the title's settings can switch removal off for the
    // others.
    return dataModel_.Player_PlayFabId != core_.player.Id() && core_.title.TorneoTeam.AbilitaEliminaGiocatore;
}

void MenuPlayerTeam::OnClikElimina()
{
    SetBusy(true);
    EliminaGiocatore(core_, dataModel_.Player_PlayFabId).Then(this, [this](bool removed) {
        SetBusy(false);
        if (removed)
            navigator.LoadScene("Team");
    });
}

void MenuPlayerTeam::OnClickRicarica(const QString& gemmeDaCaricare)
{
    const std::optional<int> amount = ParseInt(gemmeDaCaricare);
    if (!amount)
        core_.dialogs.Toast("IMPORTO ERRATO", 2);
    const int gemme = amount.value_or(0);
    // With a budget of 50, amounts from 1 to 50 pass, while 0 and 51 are refused before a request
    // is sent.
    if (gemme <= 0 || gemme > Budget())
        return core_.dialogs.Toast("IMPORTO NON DISPONIBILE", 2);

    SetBusy(true);
    const RunFunction call{"RICARICA_GIOCATORE_4302",
                           {{"Player_PlayFabId", WriteJson(dataModel_.Player_PlayFabId)}, {"GemmeRicarica", gemme}},
                           core_.title.GeneratePlayStreamEvent.PubblicaPuntiTorneoTeam};
    core_.backend.Call(call).Then(this, [this, gemme](const BackendResult<FunctionReply>& result) {
        SetBusy(false);
        if (!result)
            return core_.dialogs.Toast(ErrorReport(result.error), 2);
        core_.dialogs.Toast("RICARICA AVVENUTA CON SUCCESSO", 2);
        team_.AggiornaBadget();
        // The movement is recorded under the member who received the gems, not under the founder
        // who pressed.
        core_.web.WriteEvent({.PlayFabId = dataModel_.Player_PlayFabId,
                              .DisplayName = dataModel_.Player_DisplayName,
                              .Titolo = HandOutTitle,
                              .Movimento = {gemme}});
        Close();
    });
}

void MenuPlayerTeam::Back()
{
    if (!Busy())
        Close();
}

} // namespace zarn
