/*
 * Drives the leaderboard screens through a real window, as a player would. Each test first writes
 * scores on the server with Rank, then clicks through the scenes and compares the rows in front
 * with the order it wrote. The fixture places Anna fortieth among 45 rivals, so she is outside the
 * top ten and her neighbours must be fetched separately. Failed and delayed requests check that a
 * board shows nothing rather than rows of another tab.
 */
#include "community/boards/board_scenes.h"
#include "rankings.h"
#include "support/client/seating.h"
#include "support/window/window.h"

namespace zarn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct BoardScreens : testing::Test {
    // Index 39 is place 40. The rivals already exist here, because members are built before this
    // body runs.
    BoardScreens() { ranking.insert(39, anna.Id()); }

    std::vector<int> Positions() const { return Column(anna, &BoardRow::Posizione); }

    World world;
    // The order of these members matters: the client needs the world, and the window needs both.
    Client& anna = *AddPlayers(world, 1).front();
    /// Anna is the fortieth.
    QStringList ranking = AddRivals(world, 45);
    Window window{world, anna};
};

TEST_F(BoardScreens, TheChipsBoardShowsTheTopTenTheNeighboursAndThePrizes)
{
    Rank(world, "CHIPS_Monte_Starter", ranking, 987'654'321, 20'000'000);
    // Seven players from index 37 on, so Anna is third on this board and her neighbours are
    // already among the rows.
    Rank(world, "TOTALE_CHIPS_Monte_Starter", ranking.mid(37, 7), 9000, 100);
    window.Click("OnClickChips");
    window.Screenshot("variants-boards");
    window.Click("OnClickClassifica", 1);
    // The top ten, then Anna with two places on either side.
    EXPECT_THAT(Positions(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 38, 39, 40, 41, 42));
    EXPECT_EQ(window.Text("Punti"), "987.654.321");
    EXPECT_TRUE(window.Shows("50.000"));
    EXPECT_THAT(window.FindAll("MedagliaOro"), SizeIs(1));
    window.Screenshot("board-chips");

    window.Click("OnClickClassifica");
    // Neighbours who are also in the top list must not appear twice.
    EXPECT_THAT(Positions(), ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_TRUE(window.Shows("1.000.000"));
    EXPECT_FALSE(window.IsVisible("MedagliaOro"));
    window.Screenshot("board-chips-month");

    window.Click("OnClickTab2");
    EXPECT_THAT(Positions(), IsEmpty());
    window.Screenshot("board-chips-empty");

    anna.http.Fail("AroundPlayer");
    window.Click("OnClickTab0");
    // Without the neighbours the board stays empty, though the top ten could be had.
    EXPECT_THAT(Positions(), IsEmpty());
    window.PressEscape();
    EXPECT_EQ(anna.SceneName(), "Varianti");
}

TEST_F(BoardScreens, ALateReplyDoesNotReachTheNextTab)
{
    Rank(world, "CHIPS_GiroMorto_Hard", ranking, 9000, 10);
    Rank(world, "CHIPS_GiroMorto_Battle", ranking.mid(0, 2), 70, 10);
    window.Click("OnClickChips");
    window.Click("ClassificaVariante");
    // A board takes two requests, and each in turn is the late one.
    for (const char* slow : {"GetLeaderboard", "AroundPlayer"}) {
        anna.http.Delay(slow, 3);
        window.Click("OnClickTab1");
        // Healed before the next click, so only the request of the tab being left is slow.
        anna.http.Heal();
        window.Click("OnClickTab2");
        // Long enough for the delayed reply to arrive while the other tab is in front.
        world.Run(10);
        EXPECT_THAT(Column(anna, &BoardRow::Punti), ElementsAre(70, 60)) << slow;
    }
}

TEST_F(BoardScreens, ThePointsBoardHasTheWinsAndLastWeeksPodium)
{
    Rank(world, "VittorieSettimana", ranking.mid(0, 2), 1200, 300);
    // The wins were entered before the clock moved on, so they now belong to last week; the boards
    // filled below belong to the current one.
    world.clock.SetWallClock(world.clock.WallClock().addDays(7));
    Rank(world, "Totale_Punti_GiroMorto", ranking.mid(0, 1), 77, 1);
    Rank(world, "Punti_Classica_Hard", ranking, 12'000, 100);
    Rank(world, "Vittorie", ranking, 500, 10);

    window.Click("OnClickChips");
    window.Click("ClassificaTotale");
    EXPECT_THAT(Column(anna, &BoardRow::Punti), ElementsAre(77));
    window.PressEscape();
    window.Click("OnClickChips");
    window.Click("OnClickClassifica", 2);
    window.Click("OnClickTab1");
    window.Click("OnClickPunti");
    EXPECT_THAT(Positions(), SizeIs(15));
    window.Screenshot("board-points");

    anna.http.Fail("AroundPlayer");
    window.Click("OnClickGlobale");
    EXPECT_TRUE(window.Shows("Classifica Globale"));
    // The global board still has its ten rows, so it does without the neighbours that the weekly
    // board asks for next.
    EXPECT_THAT(Positions(), SizeIs(10));
    window.Click("OnClickSettimana");
    EXPECT_THAT(Positions(), IsEmpty());

    window.Click("OnClickSettimanaPrecedente");
    EXPECT_THAT(window.FindAll("NomeGiocatore"), SizeIs(2));
    EXPECT_EQ(window.Text("PuntiClassifica"), "1200");
    window.Screenshot("board-last-week");
}

TEST_F(BoardScreens, TheTokenBoardStepsThroughTheModes)
{
    // Ten players are left from index 36 to 45, which gives the ten rows below.
    Rank(world, "Gettoni_Monte_Starter", ranking.mid(36), 2400, 100);
    OpenTableList(world, anna, VarianteGioco::Monte);
    window.Click("OnClickModalita");
    window.Click("ClassificaModalita");
    EXPECT_FALSE(window.IsEnabled("OnClickLeft"));
    window.Click("OnClickRight");
    EXPECT_THAT(Positions(), SizeIs(10));
    window.Screenshot("board-tokens");
    // Together with the click above this makes five steps from the first mode to the last, where
    // the right arrow goes dead.
    for (int step = 0; step < 4; ++step)
        window.Click("OnClickRight");
    EXPECT_FALSE(window.IsEnabled("OnClickRight"));
    window.PressEscape();
    EXPECT_EQ(anna.SceneName(), "Modalita");
}

TEST_F(BoardScreens, TheMedalTableListsThirtySixAndRemembersItsVariant)
{
    // Medals are packed in one number, gold times 10000 plus silver times 100 plus bronze: 1020304
    // is 102, 3 and 4. The step of 20100 takes two golds and a silver away each time.
    Rank(world, "MEDAGLIE_ChiamaDue_Torneo", ranking, 1'020'304, 20'100);
    window.Click("OnClickClassifica");
    EXPECT_TRUE(window.Shows("Medagliere Giro Morto"));
    window.Screenshot("medals-empty");
    window.PressEscape();
    window.Click("OnClickMedaglie", 3);
    window.PressEscape();
    window.PressEscape();
    window.Click("OnClickClassifica");
    window.Click("OnClickTab3");
    // Only ChiamaDue has scores, so rows after reopening prove that the chosen variant was kept.
    // Of the 46 ranked players 36 are listed.
    ASSERT_THAT(Positions(), SizeIs(36));
    EXPECT_EQ(Column(anna, &BoardRow::Medaglie).front(), (Medaglie{102, 3, 4}));
    window.Screenshot("medals");
}

TEST_F(BoardScreens, TheRollOfHonourShowsOnlyTheChosenYear)
{
    const QDateTime today = world.clock.WallClock();
    for (int week = 0; week < 4; ++week) {
        world.clock.SetWallClock(today.addYears(-1).addDays(7 * week));
        // The integer division makes the lists start at index 0, 0, 2 and 3 in the four weeks, so
        // the podiums overlap in part.
        Rank(world, "CHIPS_GiroMorto_Hard", ranking.mid(week / 2 * week), 900, 10);
    }
    world.clock.SetWallClock(today);
    world.Run(61);

    window.Click("OnClickChips");
    window.Click("AlboDoro");
    EXPECT_FALSE(window.IsEnabled("OnClickRight"));
    // A gold counts 10000, a silver 100 and a bronze 1. The first rival wins twice, 20000; the
    // fourth has a gold and a silver, 10100; the third a gold and two bronzes, 10002; the second
    // two silvers, 200.
    EXPECT_THAT(Column(anna, &BoardRow::Punti), ElementsAre(20000, 10100, 10002, 200, 101, 1));
    window.Screenshot("roll-of-honour");

    anna.http.Fail("GetClassifica.php");
    window.Click("OnClickLeft");
    EXPECT_THAT(Positions(), IsEmpty());
    window.Screenshot("roll-of-honour-empty");
    window.Click("OnClickVariante1");
    window.Click("OnClickCamnbia");
    // The year reached with the left arrow stays chosen after the failed request and through the
    // changes of variant and type.
    EXPECT_EQ(anna.http.LastFields("GetClassifica.php"),
              (std::map<QString, QString>{{"ANNO", "2024"}, {"TIPO", "TEAM"}, {"VARIANTE", "Monte"}}));
}

} // namespace
} // namespace zarn::test
