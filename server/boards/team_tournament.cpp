// The team tournament. A player's last manche of the day is his standing of that day, and the week's boards add up
// the days, for him and for the team that he played them for.

#include "core/records/tournament_rules.h"
#include "server/backend/accounts.h"
#include "server/boards/leaderboards.h"
#include "server/services.h"
#include "server/webapi/teams.h"

namespace zarn::server {
namespace {

constexpr char Tables[] = R"(
    CREATE TABLE paid_manches (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        variante TEXT NOT NULL,
        PRIMARY KEY (player, variante)) WITHOUT ROWID)";

void AddToWeek(Call& call, VarianteGioco variante, const QString& founder, qint64 points)
{
    AddScore(call, BoardName::WeeklyManches(variante), call.player, points);
    // The founder of a withdrawn manche may have deleted his account.
    if (FindProfile(call.db, founder))
        AddScore(call, BoardName::WeeklyTeams(variante), founder, points);
}

/// A new manche withdraws the standing of the day.
void StartManche(FunctionCall& call)
{
    const auto variante = call.fields.Enum<VarianteGioco>("Variante");
    Require(IsFivePlayer(variante), "NESSUN TORNEO TEAM PER QUESTA VARIANTE");
    call.db.Run("REPLACE INTO paid_manches VALUES (?, ?)", call.player, variante);

    const auto points = ScoreOf(call, BoardName::DailyManche(variante), call.player);
    const auto founder = call.db.One<QString>(
        "SELECT founder FROM published_team_points WHERE player = ? AND variante = ?", call.player, variante);
    if (points && founder) {
        RemoveScore(call, BoardName::DailyManche(variante), call.player);
        AddToWeek(call, variante, *founder, -qint64(*points));
    }
}

/// The function itself holds the points to what a manche can give.
void RankManche(FunctionCall& call)
{
    const auto variante = call.fields.Enum<VarianteGioco>("Variante");
    const auto team = TeamOf(call.db, call.player);
    RequireAllowed(team && IsApproved(*team) && team->Fondatore_PlayFabId == call.fields.PlayerId("Team_PlayFabId"),
                   "NON SEI NEL TEAM O IL TEAM NON È APPROVATO");
    const int paid = call.db.Run("DELETE FROM paid_manches WHERE player = ? AND variante = ?", call.player, variante);
    RequireAllowed(paid == 1, "NESSUNA MANCHE PAGATA DA PUBBLICARE");

    const int points = call.fields.Int("Punti");
    SetScore(call, BoardName::DailyManche(variante), call.player, points);
    AddToWeek(call, variante, team->Fondatore_PlayFabId, points);
}

LeaderboardReply OnGetMembers(Call& call, const GetTeamMembersLeaderboard&)
{
    const TeamDataModel team = RequireFound(TeamOf(call.db, call.player), "NON HAI UN TEAM");
    std::vector<LeaderboardEntry> entries;
    for (const QString& member : MembersOf(call.db, team.Fondatore_PlayFabId)) {
        qint64 points = 0;
        for (const VarianteGioco variante : FivePlayerVariants)
            points += ScoreOf(call, BoardName::WeeklyManches(variante), member).value_or(0);
        const PlayerProfile profile = FindProfile(call.db, member).value();
        entries.push_back({member, profile.DisplayName, profile.AvatarUrl, Saturated(points)});
    }
    std::ranges::stable_sort(entries, std::greater(), &LeaderboardEntry::StatValue);
    for (int position = 0; LeaderboardEntry & entry : entries)
        entry.Position = position++;
    return {entries};
}

} // namespace

void AddTeamTournament(Services& services)
{
    services.db.Migrate("team_tournament", {Tables});
    services.functions.AddCheck("DIRITTO_MANCHE_4302", StartManche);
    services.functions.AddCheck("PUBBLICA_PUNTI_TORNEO_4302", RankManche);
    services.routes.Operation(OnGetMembers);
}

} // namespace zarn::server
