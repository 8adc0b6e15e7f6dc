// Founding a team, its roster, its invitations and its budget, and what the operators decide about it.

#include "core/records/account_records.h"
#include "core/records/team_records.h"
#include "platform/wire/social_messages.h"
#include "server/backend/accounts.h"
#include "server/backend/player_data.h"
#include "server/backend/wallet.h"
#include "server/boards/leaderboards.h"
#include "server/services.h"
#include "server/webapi/friends.h"
#include "server/webapi/site_files.h"
#include "server/webapi/teams.h"

namespace zarn::server {
namespace {

// The pair as key allows one invitation from each team to a player. A budget row appears with the
// first movement. Both tables cascade from the teams row, and Dissolve relies on that to clear
// them.
constexpr char Tables[] = R"(
    CREATE TABLE team_invitations (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        founder TEXT NOT NULL REFERENCES teams (founder) ON DELETE CASCADE,
        PRIMARY KEY (player, founder));
    CREATE TABLE team_budgets (
        founder TEXT PRIMARY KEY REFERENCES teams (founder) ON DELETE CASCADE,
        gems INTEGER NOT NULL))";

// A founder is a member of his own team, so IsMember(db, x, x) asks whether x has founded one.
bool IsMember(Database& db, const QString& founder, const QString& player)
{
    return db.Exists("SELECT 1 FROM team_members WHERE founder = ? AND player = ?", founder, player);
}

// Takes the founder's id, not any member's: TeamOf would find a team for a plain member too, but
// IsFondatore is then false and the call is refused.
void RequireApprovedTeam(Database& db, const QString& founder)
{
    const auto team = TeamOf(db, founder);
    RequireAllowed(team && team->IsFondatore && team->Approvato, "TEAM NON APPROVATO");
}

// Makes the calling player a member; the checks are the caller's job. The player is the key of
// team_members, so the insert fails for someone who already has a team. Every invitation he holds
// is dropped, not only the one accepted, since he can no longer use the others.
void Join(Call& call, const QString& founder)
{
    call.db.Run("INSERT INTO team_members (player, founder, joined) VALUES (?, ?, ?)", call.player, founder, call.now);
    call.db.Run("DELETE FROM team_invitations WHERE player = ?", call.player);
}

// The path depends on the founder's id alone, so a team has one logo, and a new one replaces the
// old. Publishing and withdrawing must both build the path here.
QString LogoPath(const QString& founder)
{
    return "/ZARN/Avatar/Team/TEAM_" + founder + ".png";
}

// Files the logo under the calling player, as owner and in the path, so it may be used only where
// the caller is the founder.
void PublishLogo(Call& call, const QString& field)
{
    PublishFile(call.db, call.player, LogoPath(call.player), UploadedPng(call.fields, field));
}

/// The client sends the logo here before it founds the team, and again with the team, which the operators judge: only
/// that one is published. Published from here, a picture would bypass them.
void Upload(Call& call)
{
    // The returned picture is dropped: the call is made for its refusals, so that a bad picture
    // fails before the team is sent.
    UploadedPng(call.fields, "myimage");
}

/// The client looks for the words "Nome" and "Fondatore" in the answer.
QString AddTeam(Call& call)
{
    const QString founder = call.OwnId("FONDATORE_PLAYFABID");
    // The client offers teams to verified accounts alone; a fresh device account founds none either.
    RequireAllowed(ReadUserData<ZarnAccount>(call.db, founder, UserDataKey::Account).Premium(),
                   "ACCOUNT NON VERIFICATO");
    // Outer blanks go and inner runs shrink to one space: "  Gli   Assi " becomes "Gli Assi". Text
    // made of blanks alone ends up empty and is refused below.
    const QString name = call.fields.Text("TEAMNAME", LongestTeamName).simplified();
    const QString motto = call.fields.Text("MOTTO", LongestMotto).simplified();
    Require(!name.isEmpty() && !motto.isEmpty(), "NOME O MOTTO DEL TEAM MANCANTE");

    // Obstacles are gathered, not refused at once, so one answer can name both: "Nome in uso;
    // Fondatore già in un team". An empty answer means that the team was founded.
    QStringList obstacles;
    // The name column is NOCASE, so "ASSI" is taken once "Assi" exists. SQLite folds only ASCII
    // letters this way.
    if (call.db.Exists("SELECT 1 FROM teams WHERE name = ?", name))
        obstacles << "Nome in uso";
    if (TeamOf(call.db, founder))
        obstacles << "Fondatore già in un team";
    if (obstacles.isEmpty()) {
        // The picture is checked here, before any team row is written.
        PublishLogo(call, "LOGO");
        // The state is left to its default, 'waiting'. This row must precede Join, whose
        // team_members row refers to it.
        call.db.Run("INSERT INTO teams (founder, name, motto) VALUES (?, ?, ?)", founder, name, motto);
        Join(call, founder);
    }
    return obstacles.join("; ");
}

std::vector<PlayerTeamDataModel> GetPlayers(Call& call)
{
    // The implicit rowid grows with each insert, so members come in the order in which they
    // joined, the founder first. An id that founded nothing gives an empty list.
    return call.db.All<PlayerTeamDataModel>(R"(
        SELECT avatar, id, display_name, joined FROM team_members JOIN players ON id = player
        WHERE founder = ? ORDER BY team_members.rowid)",
                                            call.fields.PlayerId("FONDATORE_PLAYFABID"));
}

/// A founder who leaves dissolves his team: its members, its invitations, its budget and its standing of the week go
/// with it. Its honours stay, under the name that won them.
void Dissolve(Call& call)
{
    // Weekly scores are removed board by board, and the logo by its path; members, invitations and
    // budget follow the teams row through its cascades.
    for (const VarianteGioco variante : FivePlayerVariants)
        RemoveScore(call, BoardName::WeeklyTeams(variante), call.player);
    call.db.Run("DELETE FROM teams WHERE founder = ?", call.player);
    WithdrawFile(call.db, LogoPath(call.player));
}

// Serves three cases: a founder who leaves and so dissolves the team, a member who leaves, and a
// founder who removes a member.
void EliminaGiocatore(Call& call)
{
    const QString member = call.KnownPlayer("PLAYFABID");
    // This asks about the player to be removed, not about the caller.
    const bool isFounder = IsMember(call.db, member, member);
    if (member == call.player && isFounder)
        return Dissolve(call);
    // Members are filed under their founder's id, so this holds only when the caller founded the
    // member's team. The title's switch governs removing others; leaving by oneself does not
    // depend on it.
    const bool mayRemove = call.title.TorneoTeam.AbilitaEliminaGiocatore && IsMember(call.db, call.player, member);
    RequireAllowed(member == call.player || mayRemove, "OPERAZIONE NON CONSENTITA");
    Require(!isFounder, "IL FONDATORE NON PUÒ LASCIARE IL TEAM");
    call.db.Run("DELETE FROM team_members WHERE player = ?", member);
}

int AddRichiesta(Call& call)
{
    const QString founder = call.OwnId("FONDATORE_PLAYFABID");
    const QString player = call.KnownPlayer("PLAYER_PLAYFABID");
    RequireApprovedTeam(call.db, founder);
    RequireAllowed(HasFriend(call.db, founder, player), "PUOI INVITARE SOLO UN AMICO");
    // A player who has a team is an ordinary outcome for the client to show, not a refusal like
    // the checks above.
    if (TeamOf(call.db, player))
        return int(InvitationOutcome::HasTeam);
    // Run gives the number of rows changed: 1 for a new invitation, 0 when the same pair was
    // already there and the insert was ignored.
    const bool fresh = call.db.Run("INSERT OR IGNORE INTO team_invitations VALUES (?, ?)", player, founder) == 1;
    return int(fresh ? InvitationOutcome::Sent : InvitationOutcome::AlreadySent);
}

// Invitations from a team that was blocked after sending them are hidden, not deleted, so they
// show again once it is approved.
std::vector<TeamPlayerDataModel> GetRichiesteRicevute(Call& call)
{
    return call.db.All<TeamPlayerDataModel>(R"(
        SELECT teams.id, name, motto, founder, display_name, avatar
        FROM team_invitations JOIN teams USING (founder) JOIN players ON players.id = founder
        WHERE player = ? AND state = 'approved' ORDER BY team_invitations.rowid)",
                                            call.OwnId("PLAYER_PLAYFABID"));
}

// Counts the very list that GetRichiesteRicevute returns, so the number and the list cannot follow
// different rules.
int CountRichieste(Call& call)
{
    return int(GetRichiesteRicevute(call).size());
}

/// The limit is the server's own, whatever MAX_PLAYERS says.
void AccettaRichiesta(Call& call)
{
    const QString player = call.OwnId("PLAYER_PLAYFABID");
    const QString founder = call.KnownPlayer("FONDATORE_PLAYFABID");
    RequireAllowed(call.db.Exists("SELECT 1 FROM team_invitations WHERE player = ? AND founder = ?", player, founder),
                   "INVITO NON TROVATO");
    // Checked again, because the team may have been blocked since it sent the invitation.
    RequireApprovedTeam(call.db, founder);
    // The founder counts among the members. The test comes before the join, so the last free place
    // can still be taken.
    Require(std::ssize(MembersOf(call.db, founder)) < MaxTeamPlayers, "TEAM AL COMPLETO");
    Join(call, founder);
}

// A team whose budget has never moved has no row and counts as 0.
int BudgetOf(Database& db, const QString& founder)
{
    return db.One<int>("SELECT gems FROM team_budgets WHERE founder = ?", founder).value_or(0);
}

// Adds a signed amount and returns the new budget. From 100 gems, -100 leaves 0 and is kept, while
// -150 would leave -50 and is refused with nothing written.
int MoveBudget(Database& db, const QString& founder, qint64 gems)
{
    // Summed in 64 bits, so that a large top-up reaches the MaxInt check instead of overflowing an
    // int.
    const qint64 budget = BudgetOf(db, founder) + gems;
    if (budget < 0)
        Refuse(BackendErrorCode::InsufficientFunds, "BUDGET DEL TEAM INSUFFICIENTE");
    Require(budget <= MaxInt, "BUDGET TROPPO ALTO");
    db.Run("REPLACE INTO team_budgets VALUES (?, ?)", founder, budget);
    return int(budget);
}

InventoryReply OnGetTeamBudget(Call& call, const GetTeamBudget& request)
{
    // The founder passes too, being a member. An id that founded no team has no members, so the
    // request is refused.
    RequireAllowed(IsMember(call.db, request.Founder, call.player), "SOLO I MEMBRI VEDONO IL BUDGET");
    return {{{TeamBudgetCode, BudgetOf(call.db, request.Founder)}}};
}

void RicaricaGiocatore(FunctionCall& call)
{
    const QString member = call.KnownPlayer("Player_PlayFabId");
    const int gems = call.fields.Int("GemmeRicarica", 1);
    RequireAllowed(call.title.TorneoTeam.AbilitaRicaricaGemme, "RICARICA GEMME DISATTIVATA");
    RequireApprovedTeam(call.db, call.player);
    // The team is the caller's own, so only a founder gets this far; he may name himself, as he is
    // a member.
    RequireAllowed(IsMember(call.db, call.player, member), "GIOCATORE NON NEL TEAM");
    // The budget is charged first: if it is too small, MoveBudget refuses and the member is
    // credited nothing.
    MoveBudget(call.db, call.player, -gems);
    MoveBalance(call.db, member, GemmeCode, gems);
}

/// As JSON, so that nothing a player wrote can act on the operator's terminal.
QString ListWaiting(Call& call)
{
    QStringList lines;
    // The value() below relies on each founder having a member row: AddTeam writes both rows, and
    // TeamOf starts from the member row.
    for (const QString& founder : call.db.All<QString>("SELECT founder FROM teams WHERE state = 'waiting' ORDER BY id"))
        lines << ToJson(TeamOf(call.db, founder).value());
    return lines.isEmpty() ? "No team is waiting" : lines.join(u'\n');
}

// Without this check, a decision about a player who founded no team would update no row and still
// report success.
QString FounderNamedIn(Call& call)
{
    const QString founder = PlayerNamedIn(call, "FOUNDER");
    Require(IsMember(call.db, founder, founder), "That player has founded no team");
    return founder;
}

// Builds the handler for one decision. The state is captured by value, because the handler
// outlives this call, and it must be one that the CHECK on teams allows.
AdminCommands::Command Decide(const QString& state)
{
    return [state](Call& call) -> QString {
        const QString founder = FounderNamedIn(call);
        // No earlier state is required, so a decision can be reversed. Blocking leaves the logo in
        // place; a logo withdrawn by a rejection is not restored by a later approval.
        call.db.Run("UPDATE teams SET state = ? WHERE founder = ?", state, founder);
        // The logo is part of what the operators judge: a team turned down does not show it.
        if (state == u"rejected")
            WithdrawFile(call.db, LogoPath(founder));
        return "The team is " + state;
    };
}

// MoveBudget's limits bind operators too: a negative amount cannot take the budget below 0.
QString Fund(Call& call)
{
    return QString("The budget is now %1").arg(MoveBudget(call.db, FounderNamedIn(call), call.fields.Int("GEMS")));
}

} // namespace

void AddTeamManagement(Services& services)
{
    services.db.Migrate("team_management", {Tables});
    services.routes.Post("/ZARN/Avatar/Team/Upload.php", Upload);
    services.routes.Post("/ZARN/Api/Team/AddTeam.php", AddTeam);
    services.routes.Post("/ZARN/Api/Team/GetPlayers.php", GetPlayers);
    services.routes.Delete("/ZARN/Api/Team/EliminaGiocatore.php", EliminaGiocatore);
    services.routes.Post("/ZARN/Api/Team/AddRichiesta.php", AddRichiesta);
    services.routes.Get("/ZARN/Api/Team/GetRichiesteRicevute.php", GetRichiesteRicevute);
    services.routes.Get("/ZARN/Api/Team/CountRichieste.php", CountRichieste);
    services.routes.Post("/ZARN/Api/Team/AccettaRichiesta.php", AccettaRichiesta);
    services.routes.Operation(OnGetTeamBudget);
    services.functions.Add("RICARICA_GIOCATORE_4302", RicaricaGiocatore);

    // FOUNDER and GEMS in these command names are also the fields that FounderNamedIn and Fund
    // read, so change them together.
    services.admin.Add("teams", "Lists the teams that wait for a decision.", ListWaiting);
    services.admin.Add("approve-team FOUNDER", "Lets a team invite players and enter its tournament.",
                       Decide("approved"));
    services.admin.Add("reject-team FOUNDER", "Turns a team down.", Decide("rejected"));
    services.admin.Add("block-team FOUNDER", "Stops a team until it is approved again.", Decide("blocked"));
    services.admin.Add("fund-team FOUNDER GEMS", "Adds to a team's budget; a negative amount takes from it.", Fund);
}

} // namespace zarn::server
