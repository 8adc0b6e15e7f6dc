/*
 * Plays the team tournament through the client's windows against a simulated world, from the
 * locked tile and the paid entry to the tables and the boards. The fixture founds two teams and
 * leaves the fourth player without one. Clients and server share one world, so a test acts, runs
 * it for some seconds and then reads texts, toasts or scenes.
 */
#include "community/team_tournament/tavoli_team_manager.h"
#include "community/team_tournament/team_boards.h"
#include "rankings.h"
#include "support/client/seating.h"
#include "support/client/tournaments.h"
#include "support/window/window.h"

namespace zarn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr VarianteGioco Monte = VarianteGioco::Monte;

struct TeamTournament : testing::Test {
    TeamTournament()
    {
        FoundTeam(world, {&anna, &bruno}, "I Leoni di Romagna", "Chi non carica non vince mai");
        FoundTeam(world, {&carla}, "Assi", "Sempre in cinque");
    }

    void Search(Client& client)
    {
        // Ten steps, a second apart, take the place of a wait, and nothing reports whether a seat
        // was found. A test that depends on the seat has to check it itself.
        for (int second = 0; second < 10; ++second) {
            StepTowardsTournament(client.GetApp(), Monte, ModalitaGioco::TorneoTeam);
            world.Run(1);
        }
    }

    // The world has to be declared first because AddPlayers needs it. The references bind to the
    // clients, not to slots of the vector, and are ready when the constructor body founds the
    // teams.
    World world;
    std::vector<Client*> players = AddPlayers(world, 4);
    Client& anna = *players[0];
    Client& bruno = *players[1];
    Client& carla = *players[2];
};

TEST_F(TeamTournament, IsLockedWithoutATeamOnItsTileAndInTheCarousel)
{
    Window window(world, *players[3]);
    EXPECT_TRUE(window.IsVisible("BloccatoIcon"));
    window.Click("OnClickTorneoTeam");
    EXPECT_EQ(players[3]->SceneName(), "Menu");
    EXPECT_THAT(players[3]->toasts, ElementsAre("SERVE UN TEAM APPROVATO"));
    players[3]->toasts.clear();

    window.Click("OnClickLeft");
    window.Click("OnClickLeft");
    window.Click("OnClickEntra");
    EXPECT_THAT(players[3]->toasts, ElementsAre("SERVE UN TEAM APPROVATO"));
    window.Click("OnClickLeft");
    window.Click("OnClickEntra");
    EXPECT_EQ(players[3]->SceneName(), "VariantiTorneoZarn");
}

TEST_F(TeamTournament, AMancheIsPaidBeforeItsTablesOpen)
{
    Window window(world, anna);
    window.Click("OnClickTorneoTeam");
    EXPECT_FALSE(window.IsEnabled("OnClickEntra"));
    // Changes the local counter, not the server's balance. With 500 the button only shows a toast,
    // while 501 gets as far as the confirmation, whose request then fails.
    anna->currencies.Gemme.SetValue(500);
    window.Click("OnClickDiritto");
    anna->currencies.Gemme.SetValue(501);
    anna.http.Fail("DIRITTO_MANCHE_4302");
    window.Click("OnClickDiritto");
    window.Click("OnClickConferma");
    EXPECT_THAT(anna.toasts, ElementsAre("GEMME NON DISPONIBILI", "NON POSSIBILE"));
    EXPECT_FALSE(window.IsEnabled("OnClickEntra"));

    world.Run(3);
    anna.http.Heal();
    anna->player.StatisticaTeam[Monte] = {true, 10, 9, 8000};
    window.Click("OnClickDiritto");
    window.Click("OnClickConferma");
    EXPECT_THAT(window.FindAll("OnClickDiritto"), SizeIs(3));
    EXPECT_EQ(window.Text("PuntiTorneo", 1), "3.000");
    EXPECT_FALSE(window.Find("OnClickEntra", 1)->isEnabled());
    EXPECT_EQ(world.ServerBalances(anna).Gemme, 9500);
    window.Screenshot("team-tournament");

    window.Click("OnClickEntra");
    ASSERT_TRUE(world.RunUntilScene(anna, "TavoliTeam"));
    window.Screenshot("team-tables-empty");
    window.Click("OnClickGioca");
    EXPECT_EQ(anna.toasts.back(), "GEMME O CHIPS INSUFFICIENTI");
    anna->currencies.Gemme.SetValue(9500);
    // The games go on Giro Morto because the first card, paid for and entered above, belongs to
    // that variant.
    anna->player.StatisticaTeam[VarianteGioco::GiroMorto].Iniziate = 10;
    window.Click("OnClickGioca");
    EXPECT_EQ(anna.toasts.back(), "SESSIONE PARTITE COMPLETATA");
}

TEST_F(TeamTournament, TheListShowsTheTeamOfEachSeat)
{
    // Anna comes last, so her popup counts all three seats. After she goes back the list names the
    // two who stayed, then one, and the table disappears with the last.
    for (Client* client : {&bruno, &carla, &anna})
        Search(*client);
    Window window(world, anna);
    EXPECT_EQ(window.Text("Giocatori"), "3/5");
    EXPECT_TRUE(window.Shows("Torneo Team · Monte"));
    EXPECT_EQ(SettingsOf(anna.Rooms().CurrentRoom().properties).Impostazioni.PostaChips,
              anna.GetApp().lobby.CurrentMode()->Posta.PostaChips);
    window.Screenshot("team-matchmaking");
    window.Click("Back");
    world.Run(2);
    EXPECT_THAT(window.FindAll("NomeTeam"), SizeIs(2));
    window.Screenshot("team-tables");

    bruno->navigator.Back();
    world.Run(2);
    EXPECT_EQ(window.Text("NomeTeam"), "Assi");
    carla->navigator.Back();
    world.Run(2);
    EXPECT_FALSE(window.IsVisible("TavoloTeam"));
}

TEST_F(TeamTournament, AtTheTableEveryOtherSeatShowsItsTeam)
{
    std::vector<Client*> five = players;
    five.push_back(&world.AddPlayer("Elisabetta"));
    // Now all five seats have a team. Without Anna's own plate four names remain: one for Bruno,
    // one for Carla and Compari twice.
    FoundTeam(world, {players[3], five[4]}, "Compari", "In due si vince");
    EnterTournamentGame(world, five, Monte, ModalitaGioco::TorneoTeam);
    world.Run(6); // the deal
    Window window(world, anna);
    // Her own, at the bottom, would push her clock off the screen.
    QStringList teams;
    for (int plate = 0; plate < int(window.FindAll("TeamName").size()); ++plate)
        teams.append(window.Text("TeamName", plate));
    EXPECT_THAT(teams, testing::UnorderedElementsAre("I Leoni di Romagna", "Assi", "Compari", "Compari"));
    window.Screenshot("team-table");
}

TEST_F(TeamTournament, LeavingTheTableInAnyWayEndsTheSearch)
{
    Search(anna);
    ASSERT_TRUE(anna.Rooms().InRoom());
    ASSERT_TRUE(anna.Popup<RandomRoomTeam>());
    // Leaves the room directly instead of through the popup, which has to notice and close by
    // itself while the connection stays up.
    anna.Rooms().LeaveRoom();
    world.Run(1);
    EXPECT_FALSE(anna.Popup<RandomRoomTeam>());
    EXPECT_EQ(anna.SceneName(), "TavoliTeam");
    EXPECT_TRUE(anna.Rooms().IsConnected());
}

TEST_F(TeamTournament, TheBoardsShowTodayYesterdayTheTeamsAndTheMembers)
{
    const QString daily = BoardName::DailyManche(Monte);
    // Rank gives the first id the first number and takes off the second for each further place.
    // The clock then moves on, so this 700 is yesterday's.
    Rank(world, daily, {carla.Id()}, 700, 0);
    world.clock.SetWallClock(world.clock.WallClock().addDays(1));
    // Ranks 29 players, with Anna last at 240000 - 28 * 9000 = -12000. The list stops at 25 rows,
    // so her place is read from MyPosition.
    Rank(world, daily, QStringList{bruno.Id(), carla.Id()} << AddRivals(world, 26) << anna.Id(), 240'000, 9000);
    Rank(world, BoardName::WeeklyTeams(Monte), {anna.Id(), carla.Id()}, 480'000, 100'000);
    Rank(world, BoardName::WeeklyManches(Monte), {bruno.Id()}, 240'000, 0);

    Window window(world, anna);
    window.Click("OnClickTorneoTeam");
    window.Click("OnClickClassifica", 1);
    ASSERT_THAT(Column(anna, &BoardRow::Team), SizeIs(25));
    EXPECT_EQ(Column(anna, &BoardRow::Team)[1].TeamName, "Assi");
    EXPECT_EQ(anna.Popup<ClassificaTeamManager>()->MyPosition()->Rows().at(0).Posizione, 29);
    window.Screenshot("team-board");

    // Switches from the current period to the previous one, and the choice carries over to the
    // next tab. That tab is empty until a second click switches back.
    window.Click("Attuale");
    EXPECT_THAT(Column(anna, &BoardRow::Punti), ElementsAre(700));
    EXPECT_FALSE(window.IsVisible("MyPosition"));
    window.Click("OnClickTab2");
    EXPECT_THAT(Column(anna, &BoardRow::Punti), IsEmpty());
    window.Click("Attuale");
    EXPECT_EQ(window.Text("DisplayName"), "I Leoni di Romagna");
    window.Screenshot("team-board-teams");

    // Anna has no score on this board but is still listed with 0 below Bruno's 240000.
    anna->navigator.Open<ClassificaPlayerMyTeamManger>();
    world.Run(1);
    EXPECT_THAT(Column(anna, &BoardRow::Punti), ElementsAre(240'000, 0));
    window.Screenshot("team-members-board");
}

} // namespace
} // namespace zarn::test
