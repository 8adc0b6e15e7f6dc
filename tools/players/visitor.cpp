/*
 * Finds its way through the app by looking at the front screen every half second and doing the
 * next thing there. TakeStep chooses by the type of that screen, from consent and sign-in through
 * the menu and the lobbies to a table. A tournament table sets a countdown, during which the steps
 * lead to that tournament instead. Teams are seen to along the way: whenever a team tournament's
 * table turns up, HasApprovedTeam takes at most one step towards an approved team, and flags and
 * timers carry the progress from one call to the next.
 */
#include "players/visitor.h"

#include "community/team_tournament/tavoli_team_manager.h"
#include "community/team_tournament/varianti_torneo_team_manager.h"
#include "community/teams/team_manager.h"
#include "community/teams/team_popups.h"
#include "community/tournament/variante_torneo_manager.h"
#include "core/dialogs/dialog_screens.h"
#include "core/records/tournament_rules.h"
#include "duel/lobby/briscola_main_button.h"
#include "lobby/choice/variante_manager.h"
#include "lobby/tables/lista_tavoli_manager.h"
#include "lobby/waiting_room/salotto_manager.h"
#include "shell/menu/main_menu_manager.h"
#include "shell/nickname/edit_nick_name_manager.h"
#include "shell/startup/gdpr_manager.h"
#include "shell/startup/load_manager.h"
#include "support/client/tournaments.h"

#include <iostream>

namespace zarn::tools {
namespace {

constexpr double SecondsPerStep = 0.5;
// At half a second a step this is about six seconds, or more when screens are busy, since a busy
// screen uses up no step.
constexpr int MostStepsToTournament = 12;
/// Company for a person: unhurried, sensible and never asleep.
constexpr test::Habits Company{.thinkSeconds = 1.6, .whims = 0, .naps = 0};
/// The names of his teams, one for each try, each filled with his nickname.
constexpr std::array<const char*, 3> TeamNames{"Compari di %1", "Amici di %1", "La Tavolata di %1"};
/// How long a founder waits before he dissolves a team that was turned down and founds another.
constexpr double SecondsBeforeNewTeam = 60;
/// How long he waits for the operator's verification of his account before he founds a team.
constexpr double SecondsForVerification = 5;

// TakeStep leaves a screen it does not know alone once player_ exists, but goes back from these,
// where he would otherwise be stuck when the countdown runs out.
bool IsTournamentEntrance(Screen* screen)
{
    return qobject_cast<VarianteTorneoManager*>(screen) || qobject_cast<VariantiTorneoTeamManager*>(screen) ||
           qobject_cast<TavoliTeamManager*>(screen);
}

} // namespace

Visitor::Visitor(test::Client& client, Persona persona, std::set<QString>& scripted, TeamApproval approval,
                 AccountVerification verification)
    : Owner(client.platform.scheduler), client_(client), persona_(persona), scripted_(scripted),
      approval_(std::move(approval)), verification_(std::move(verification))
{
    // Roam never ends by itself, so it is started last, when everything it uses has been set.
    duellist_.habits.playsAgain = true;
    Roam();
}

Step Visitor::Roam()
{
    for (;;) {
        co_await Seconds(SecondsPerStep);
        if (!client_->navigator.Front()->Busy())
            TakeStep();
    }
}

void Visitor::TakeStep()
{
    // The order of the branches matters. A waiting room comes first because reaching one ends the
    // trip to a tournament; the countdown comes next so that it overrules what he would usually do
    // at the menu and in the lobbies.
    Screen* front = client_->navigator.Front();
    if (qobject_cast<SalottoManager*>(front) || qobject_cast<Matchmaking*>(front)) {
        stepsToTournament_ = 0;
        LeaveUnlessAPersonWaits();
    } else if (stepsToTournament_ > 0) {
        // Counts down whether or not the step got him any further, so a trip that fails ends and
        // the usual branches take over again.
        --stepsToTournament_;
        test::StepTowardsTournament(client_.GetApp(), tournament_, tournamentMode_);
    } else if (auto* consent = qobject_cast<GdprManager*>(front)) {
        consent->OnClickDoIlConsenso();
    } else if (auto* signIn = qobject_cast<LoadManager*>(front)) {
        signIn->OnClickLoginAnonimo();
    } else if (qobject_cast<EditNickNameManager*>(front)) {
        ChooseName();
    } else if (auto* menu = qobject_cast<MainMenuManager*>(front)) {
        // He passes here on each return to the menu; the set ignores the repeated id, and player_
        // is made only the first time.
        scripted_.insert(client_.Id());
        if (!player_)
            player_.emplace(client_, client_.random.Next(), Company);
        menu->OnClickChips();
    } else if (qobject_cast<VarianteManager*>(front)) {
        VisitNextLobby();
    } else if (qobject_cast<ListaTavoliManager*>(front)) {
        LookForTable();
    } else if (!player_ || IsTournamentEntrance(front)) {
        front->Back();
    }
}

void Visitor::LeaveUnlessAPersonWaits()
{
    // Other visitors do not count as company: two of them alone at a table both leave, while one
    // person among them keeps them there. An empty list of players also makes him leave, since
    // all_of is true for it.
    const auto isScripted = [this](const RoomPlayer& player) { return scripted_.contains(player.userId); };
    if (client_.Rooms().InRoom() && std::ranges::all_of(client_.Rooms().CurrentRoom().players, isScripted))
        client_->navigator.Back();
}

void Visitor::VisitNextLobby()
{
    // The counter goes up with each visit and wraps around, so that every variant gets its turn.
    const VarianteGioco variante = AllVariants[lobbiesVisited_++ % AllVariants.size()];
    if (IsFivePlayer(variante))
        return client_.Scene<VarianteManager>()->OnClickVariante(NameOf(variante));
    // The other variants are entered by a button on the screen behind this one, so Back has to
    // come before the search for it.
    client_->navigator.Back();
    client_.Scene<Screen>()->Widget<BriscolaMainButton>()->OnClick();
}

void Visitor::ChooseName()
{
    // A woman's picture for a woman's name, a man's for a man's; the default picture is nobody's.
    QStringList avatars = QDir(ShareFolder().filePath("www/ZARN/Avatar")).entryList(QDir::Files);
    // Removes the default picture and those whose prefix does not fit the persona. "Female-3.png"
    // stays for Assunta (true != true is false) and goes for Peppino (true != false is true).
    avatars.removeIf([female = persona_.female](const QString& avatar) {
        return avatar == DefaultAvatar || avatar.startsWith(u"Female-") != female;
    });
    if (!avatars.isEmpty()) {
        client_->player.avatarImageUrl.Player = avatars[client_.random.Between(0, int(avatars.size()) - 1)];
        client_->cloud.AggionaAvatarUrl();
    }
    // A name that is taken is tried again with another number.
    client_.Popup<EditNickNameManager>()->OnClickConferma(persona_.name +
                                                          QString::number(client_.random.Between(10, 9999)));
}

void Visitor::LookForTable()
{
    auto* list = client_.Scene<ListaTavoliManager>();
    // A copy of the list, so that the clicks below cannot change it during the loop.
    const auto rooms = client_.GetApp().lobby.connection.CachedRoomList();
    for (const auto& [name, room] : rooms) {
        if (room.info.IsFull() || !room.info.open || !room.settings.Impostazioni.Password.isEmpty() ||
            client_->dialogs.TavoliIndesiderato.contains(name))
            continue;
        const ModalitaGioco modalita = room.settings.Modalita;
        // The question also does something: it may ask for verification, found a team or have one
        // approved. If it has opened the form he stops here; otherwise he looks at the next table.
        if (modalita == ModalitaGioco::TorneoTeam && !HasApprovedTeam()) {
            // He stays while his form goes to the server.
            if (client_.Popup<CreaTeamManager>())
                return;
            continue;
        }
        // A tournament's table is reached from the menu, the entry or the manche paid on the way.
        if (modalita == ModalitaGioco::Torneo || modalita == ModalitaGioco::TorneoTeam) {
            // Remembers the goal for TakeStep, which heads there over the next steps. Without the
            // countdown the menu's usual branch would take him back to the chips lobby.
            tournament_ = room.settings.Variante;
            tournamentMode_ = modalita;
            stepsToTournament_ = MostStepsToTournament;
            return client_->navigator.LoadScene("Menu");
        }
        list->OnClickTab(NameOf(room.settings.Modalita));
        list->OnClickEntra(name);
        // A busy list means that the entry is under way. If it is not, this table did not take him
        // and he tries the next one.
        if (list->Busy())
            return;
    }
    list->Back();
}

bool Visitor::HasApprovedTeam()
{
    // An empty founder means that he has no team: he gets verified first, unless his account is
    // premium, and then founds one. A team of his own that was turned down is dissolved, and one
    // still undecided is put to the operator once.
    const TeamDataModel& team = client_->player.Team;
    if (IsApproved(team))
        return true;
    // While a refused team waits to be dissolved it is still in his record, and without this check
    // each call would deal with it again.
    if (gaveUpTeams_ || dissolving_)
        return false;
    if (team.Fondatore_PlayFabId.isEmpty()) {
        if (!verified_ && !client_->player.Account.Premium())
            AskForVerification();
        else if (teamsFounded_ < std::ssize(TeamNames))
            FoundTeam();
        else
            GiveUpTeams("none of his teams could be founded");
    } else if (team.Respinto && team.Fondatore_PlayFabId == client_.Id()) {
        DissolveRefusedTeam();
    } else if (approval_ && !std::exchange(approvalAsked_, true) && team.Fondatore_PlayFabId == client_.Id()) {
        // The menu fetches the team again, and with it the operator's decision.
        approval_(client_.Id());
    }
    return false;
}

void Visitor::FoundTeam()
{
    // His own picture is his team's logo.
    const QDir avatars(ShareFolder().filePath("www/ZARN/Avatar"));
    const QString picture = client_->player.avatarImageUrl.Player;
    auto* form = client_->navigator.Open<CreaTeamManager>({[] {}});
    // The order is that of a person at the form: he asks for a picture, the gallery hands one
    // over, and only then is the form sent.
    form->OnClickLoadImage();
    client_->gallery.Chosen(QUrl::fromLocalFile(avatars.filePath(picture.isEmpty() ? DefaultAvatar : picture)));
    // The try is counted before its outcome is known, so a founding that fails uses up its name
    // too. The third one for Peppino42 is "La Tavolata di Peppino42". The caller makes sure that a
    // name is left, as at() would throw.
    const QString name = QString(TeamNames.at(std::size_t(teamsFounded_++))).arg(client_->player.DisplayName);
    form->OnClickInvia(name, "Si gioca per stare in compagnia");
}

/// Only a verified account founds a team. The operator's answer reaches the app at the next sign-in, so he simply
/// gives him a moment.
void Visitor::AskForVerification()
{
    // HasApprovedTeam calls this at every team table until verified_ is set; only the first call
    // asks and starts the timer.
    if (std::exchange(verificationAsked_, true))
        return;
    if (verification_)
        verification_(client_.Id());
    else
        std::cerr << "zarn-players: an account waits for an operator: zarn-server admin verify "
                  << client_.Id().toStdString() << '\n';
    After(SecondsForVerification, [this] { verified_ = true; });
}

void Visitor::DissolveRefusedTeam()
{
    const QString refused = client_->player.Team.TeamName;
    // With all three names used, the refusal of the third team is final, and that team is not
    // dissolved.
    if (teamsFounded_ >= std::ssize(TeamNames))
        return GiveUpTeams("his team " + refused + " was turned down too");
    std::cerr << "zarn-players: the team " << refused.toStdString() << " was turned down; "
              << client_->player.DisplayName.toStdString() << " founds another in " << SecondsBeforeNewTeam
              << " seconds\n";
    // Set before the wait and cleared only when the server has answered, so that a second
    // dissolution cannot start in between.
    dissolving_ = true;
    After(SecondsBeforeNewTeam, [this] {
        EliminaGiocatore(client_.GetApp().core, client_.Id()).Then(this, [this](bool dissolved) {
            dissolving_ = false;
            // The refused team stays in his record, so the next team table that he finds starts
            // the wait anew.
            if (!dissolved)
                return;
            // Emptying the local record is what lets HasApprovedTeam found the next team, and
            // clearing approvalAsked_ lets that team be put to the operator in its turn.
            client_->player.Team = {};
            emit client_->player.changed();
            approvalAsked_ = false;
        });
    });
}

void Visitor::GiveUpTeams(const QString& reason)
{
    // Never reset, so the reason is printed once. He passes over team tables from now on and still
    // plays at the others.
    gaveUpTeams_ = true;
    std::cerr << "zarn-players: " << client_->player.DisplayName.toStdString()
              << " gives up the team tournament: " << reason.toStdString() << '\n';
}

} // namespace zarn::tools
