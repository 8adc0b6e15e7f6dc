// Teams and their members. A team is known by its founder's id.

#include "server/webapi/teams.h"

#include "server/services.h"

namespace zarn::server {
namespace {

// The player is the key of team_members, so nobody is in two teams at once. Deleting a founder's
// account deletes his team, and with it the member rows. A new team starts as 'waiting'.
constexpr char Tables[] = R"(
    CREATE TABLE teams (
        id INTEGER PRIMARY KEY AUTOINCREMENT,
        founder TEXT NOT NULL UNIQUE REFERENCES players ON DELETE CASCADE,
        name TEXT NOT NULL UNIQUE COLLATE NOCASE,
        motto TEXT NOT NULL,
        state TEXT NOT NULL DEFAULT 'waiting' CHECK (state IN ('waiting', 'approved', 'rejected', 'blocked')));
    CREATE TABLE team_members (
        player TEXT PRIMARY KEY REFERENCES players ON DELETE CASCADE,
        founder TEXT NOT NULL REFERENCES teams (founder) ON DELETE CASCADE,
        joined TEXT NOT NULL);
    CREATE INDEX team_members_by_team ON team_members (founder))";

/// Any player may ask it of any other: the boards show each player's team.
std::optional<std::vector<TeamDataModel>> GetMyTeam(Call& call)
{
    // A player without a team gives no value, not an empty list; otherwise the list holds exactly
    // one team.
    const auto team = TeamOf(call.db, call.fields.PlayerId("PLAYFABID"));
    return team ? std::optional(std::vector{*team}) : std::nullopt;
}

} // namespace

std::optional<TeamDataModel> TeamOf(Database& db, const QString& player)
{
    // Starts from the member row, so it yields one team at most. The comparisons come back as 1 or
    // 0: a waiting team has 0 for all three states, and "founder = player" is 1 only for the
    // founder himself.
    return db.One<TeamDataModel>(
        "SELECT teams.id, name, motto, founder, ifnull(display_name, ''), state = 'approved', state = 'rejected', "
        "state = 'blocked', founder = player "
        "FROM team_members JOIN teams USING (founder) JOIN players ON players.id = founder WHERE player = ?",
        player);
}

std::vector<QString> MembersOf(Database& db, const QString& founder)
{
    // No member rows, as for an unknown founder, give an empty list.
    return db.All<QString>("SELECT player FROM team_members WHERE founder = ? ORDER BY rowid", founder);
}

void AddTeams(Services& services)
{
    services.db.Migrate("teams", {Tables});
    services.routes.Get("/ZARN/Api/Team/GetMyTeam.php", GetMyTeam);
}

} // namespace zarn::server
