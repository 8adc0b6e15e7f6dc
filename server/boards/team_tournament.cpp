// The team tournament. A player's last manche of the day is his standing of that day, and the week's boards add up
// the days, for him and for the team that he played them for.

#include "core/records/tournament_rules.h"
#include "server/backend/accounts.h"
#include "server/backend/refereeing.h"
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

// A manche holds the games dealt from its payment on that no manche published before.
constexpr char MancheGames[] = R"(
    ALTER TABLE paid_manches ADD COLUMN since TEXT NOT NULL DEFAULT '';
    CREATE TABLE manche_games (
        player TEXT NOT NULL REFERENCES players ON DELETE CASCADE,
        table_id TEXT NOT NULL,
        game INTEGER NOT NULL,
        PRIMARY KEY (player, table_id, game)) WITHOUT ROWID)";

// The games dealt while every seat at them had a manche paid and not yet published: only these count toward one.
constexpr char PaidGames[] = R"(
    CREATE TABLE manche_paid_games (
        table_id TEXT NOT NULL,
        game INTEGER NOT NULL,
        PRIMARY KEY (table_id, game)) WITHOUT ROWID)";

void AddToWeek(Call& call, VarianteGioco variante, const QString& player, const QString& founder, qint64 points)
{
    AddScore(call, BoardName::WeeklyManches(variante), player, points);
    // The founder of a withdrawn manche may have deleted his account.
    if (FindProfile(call.db, founder))
        AddScore(call, BoardName::WeeklyTeams(variante), founder, points);
}

/// A new manche withdraws the standing of the day.
void StartManche(FunctionCall& call)
{
    const auto variante = call.fields.Enum<VarianteGioco>("Variante");
    Require(IsFivePlayer(variante), "NESSUN TORNEO TEAM PER QUESTA VARIANTE");
    call.db.Run("REPLACE INTO paid_manches VALUES (?, ?, ?)", call.player, variante, call.now);

    const auto points = ScoreOf(call, BoardName::DailyManche(variante), call.player);
    const auto founder = call.db.One<QString>(
        "SELECT founder FROM published_team_points WHERE player = ? AND variante = ?", call.player, variante);
    if (points && founder) {
        RemoveScore(call, BoardName::DailyManche(variante), call.player);
        AddToWeek(call, variante, call.player, *founder, -qint64(*points));
    }
}

/// Notes a team-tournament game in which every seat plays a manche that its player paid for.
void NoteDealtGame(Call& call, const GameDealt& dealt)
{
    const GameRecord& game = dealt.game;
    if (game.modalita != ModalitaGioco::TorneoTeam || !game.everySeatTaken || game.seats.empty())
        return;
    for (const GameSeat& seat : game.seats)
        if (seat.player.isEmpty() || !call.db.One<int>("SELECT 1 FROM paid_manches WHERE player = ? AND variante = ?",
                                                       seat.player, game.variante))
            return;
    call.db.Run("INSERT OR IGNORE INTO manche_paid_games VALUES (?, ?)", game.table, game.game);
}

bool EverySeatPaid(Call& call, const GameRecord& game)
{
    return call.db.One<int>("SELECT 1 FROM manche_paid_games WHERE table_id = ? AND game = ?", game.table, game.game)
        .has_value();
}

/// A suspended game was given back by every client but that of its leaver, whose link went down at the opening: his
/// counts it begun and not completed.
bool LeftSuspended(const GameRecord& game, const QString& player)
{
    return game.ending == GameEnding::Suspended && game.SeatOf(player)->outcome == SeatOutcome::Left;
}

/// The points of the manche as its player's client reckons them: the chips of each game that he completed, less the
/// penalty for each one that he began and did not complete. A game counts only at a full table whose every seat paid
/// its manche and whose stakes and starting bid are the mode's, and in one manche.
qint64 PointsOfManche(Call& call, const QString& player, const VarianteTorneoTeamDataModel& torneo,
                      VarianteGioco variante, const QDateTime& since)
{
    qint64 chips = 0;
    qint64 unfinished = 0;
    for (const GameRecord& game : call.services.ledger->GamesEndedSince(player, since)) {
        const bool played =
            game.ending == GameEnding::Result || game.ending == GameEnding::Abandonment || LeftSuspended(game, player);
        if (game.variante != variante || game.modalita != ModalitaGioco::TorneoTeam || game.dealt < since ||
            !game.everySeatTaken || !game.entryPaid || !played || !EverySeatPaid(call, game) ||
            !HasConfiguredStakes(call.title, game) || !HasConfiguredStartBid(call.title, game) ||
            call.db.Run("INSERT OR IGNORE INTO manche_games VALUES (?, ?, ?)", player, game.table, game.game) == 0)
            continue;
        const GameSeat& seat = *game.SeatOf(player);
        if (seat.outcome == SeatOutcome::Left)
            ++unfinished;
        else
            chips += qint64(game.options.PostaChips) * seat.stakes;
    }
    return chips - torneo.PenaleAbbandono * unfinished;
}

/// The games of the manche that its player's client counts as begun: each dealt since its payment whose entry he paid
/// and that was not given back, whether called off at the table or broken off by a restart of the server.
qint64 BegunGames(Call& call, const QString& player, VarianteGioco variante, const QDateTime& since)
{
    return std::ranges::count_if(call.services.ledger->GamesEndedSince(player, since), [&](const GameRecord& game) {
        return game.variante == variante && game.modalita == ModalitaGioco::TorneoTeam && game.dealt >= since &&
               game.entryPaid && game.ending != GameEnding::Refund && game.ending != GameEnding::Interrupted &&
               (game.ending != GameEnding::Suspended || LeftSuspended(game, player));
    });
}

std::optional<TeamDataModel> ApprovedTeamOf(Call& call, const QString& player)
{
    auto team = TeamOf(call.db, player);
    return team && IsApproved(*team) ? team : std::nullopt;
}

/// Puts the player's paid manche on the boards for his team once all its games have begun and ended, at the points
/// of the games that the server refereed, and closes it. Answers whether it did. A manche whose player has no approved
/// team stays open, as his client's publication would be refused.
bool PublishManche(Call& call, const QString& player, VarianteGioco variante,
                   const std::function<void(qint64 earned)>& check = {})
{
    const VarianteTorneoTeamDataModel* torneo = call.title.TorneoTeam.Find(variante);
    const auto since =
        call.db.One<QDateTime>("SELECT since FROM paid_manches WHERE player = ? AND variante = ?", player, variante);
    const auto team = ApprovedTeamOf(call, player);
    if (!torneo || !since || !team || BegunGames(call, player, variante, *since) < torneo->MaxPartite)
        return false;
    call.db.Run("DELETE FROM paid_manches WHERE player = ? AND variante = ?", player, variante);
    const qint64 earned = PointsOfManche(call, player, *torneo, variante, *since);
    if (check)
        check(earned);
    const int points = Saturated(earned);
    SetScore(call, BoardName::DailyManche(variante), player, points);
    AddToWeek(call, variante, player, team->Fondatore_PlayFabId, points);
    call.db.Run("REPLACE INTO published_team_points VALUES (?, ?, ?, ?, ?)", player, variante,
                team->Fondatore_PlayFabId, points, call.now);
    return true;
}

/// A manche is published when the room records the end of its last game, whether its player's client publishes it
/// or not: the client of one who left that game never does, and a changed one would keep a bad manche off the boards.
void PublishEndedManches(Call& call, const GameEnded& ended)
{
    const GameRecord& game = ended.game;
    if (game.modalita != ModalitaGioco::TorneoTeam)
        return;
    for (const GameSeat& seat : game.seats) {
        if (!seat.player.isEmpty())
            PublishManche(call, seat.player, game.variante);
    }
}

/// The client publishes its manche after its last game, which the server has published by then: a publication of
/// the points and team that the boards show for it is a repeat, answered as before, that moves nothing. Only a manche
/// that the server could not publish then (its team was not approved) is published here, at the same points.
void RankManche(FunctionCall& call)
{
    const auto variante = call.fields.Enum<VarianteGioco>("Variante");
    const VarianteTorneoTeamDataModel* torneo = call.title.TorneoTeam.Find(variante);
    RequireAllowed(torneo != nullptr, "NESSUN TORNEO TEAM PER QUESTA VARIANTE");
    const auto team = ApprovedTeamOf(call, call.player);
    RequireAllowed(team && team->Fondatore_PlayFabId == call.fields.PlayerId("Team_PlayFabId"),
                   "NON SEI NEL TEAM O IL TEAM NON È APPROVATO");
    const auto since = call.db.One<QDateTime>("SELECT since FROM paid_manches WHERE player = ? AND variante = ?",
                                              call.player, variante);
    if (!since) {
        const auto published = call.db.One<int>(
            "SELECT points FROM published_team_points WHERE player = ? AND variante = ? AND founder = ?", call.player,
            variante, team->Fondatore_PlayFabId);
        RequireAllowed(published.has_value(), "NESSUNA MANCHE PAGATA DA PUBBLICARE");
        call.fields.Int("Punti", *published, *published);
        return;
    }
    RequireAllowed(BegunGames(call, call.player, variante, *since) >= torneo->MaxPartite,
                   "MANCHE NON ANCORA COMPLETATA");
    PublishManche(call, call.player, variante, [&](qint64 earned) { call.fields.Int("Punti", earned, earned); });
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
    services.db.Migrate("team_tournament", {Tables, MancheGames, PaidGames});
    services.functions.AddCheck("DIRITTO_MANCHE_4302", StartManche);
    services.functions.Add("PUBBLICA_PUNTI_TORNEO_4302", FunctionRefusalsLogged<RankManche>);
    services.routes.Operation(OnGetMembers);
    services.hooks.gameDealt.Observe(NoteDealtGame);
    services.hooks.gameEnded.Observe(PublishEndedManches);
}

} // namespace zarn::server
