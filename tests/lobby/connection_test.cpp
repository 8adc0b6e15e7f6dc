/*
 * Cuts, leaves and rejoins the room service, and checks what is seen by the player concerned, by
 * the others at the table and by the backend. Two players are seated at a table or given its list,
 * and the simulated clock is then run past the limits after which a player counts as gone and a
 * table as closed. The tests also cover which tables and which player properties reach another
 * client.
 */
#include "lobby/connection/riconnesione.h"
#include "support/client/seating.h"
#include "support/window/window.h"

namespace zarn::test {
namespace {

struct Connection : testing::Test {
    void SeatAll() { SeatAt(world, players, TableOf(anna, VarianteGioco::Classica)); }

    World world;
    std::vector<Client*> players = AddPlayers(world, 2);
    Client& anna = *players[0];
    Client& bruno = *players[1];
};

TEST_F(Connection, APlayerWhoGivesUpHisTableReturnsToTheList)
{
    SeatAll();
    World::RoomLink(bruno).Cut();
    world.Run(1);
    Window window(world, bruno);
    const Riconnesione* panel = bruno.Popup<Riconnesione>();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Message(), "VERIFICA LA TUA CONNESSIONE\nCONNESSIONE INTERROTTA");
    EXPECT_EQ(panel->State(), "Disconnesso");

    bruno.device.reachability = Reachability::NotReachable;
    // Without a network the button changes nothing; with one, mobile data included, it closes the
    // panel and leads to the list, not back to the table.
    window.Click("OnClickRiconnessione");
    EXPECT_FALSE(bruno.Rooms().IsConnected());

    bruno.device.reachability = Reachability::ReachableViaCarrierDataNetwork;
    window.Click("OnClickRiconnessione");
    EXPECT_FALSE(bruno.Popup<Riconnesione>());
    EXPECT_EQ(bruno.SceneName(), "Tavoli");
}

TEST_F(Connection, ATestBuildMeetsNoOtherAndTheMenuDisconnects)
{
    SeatAt(world, {&anna}, TableOf(anna, VarianteGioco::Classica));
    // A reference to the live list, so the later size checks see each update.
    const auto& listed = bruno.GetApp().lobby.connection.CachedRoomList();
    OpenTableList(world, bruno, VarianteGioco::Classica);
    EXPECT_EQ(listed.size(), 1);

    bruno->navigator.LoadScene("Menu");
    world.Run(1);
    EXPECT_FALSE(bruno.Rooms().IsConnected());
    EXPECT_FALSE(bruno.Popup<Riconnesione>());

    // Naming the running version as the test version makes this client a test build, which no
    // longer sees Anna's table.
    bruno->title.Impostazioni.Aggiornamento.Default.Test = AppVersion;
    OpenTableList(world, bruno, VarianteGioco::Classica);
    EXPECT_EQ(listed.size(), 0);
}

TEST_F(Connection, NoPropertyOfAnEarlierTableSurvives)
{
    // Leaves the flags of an earlier table on the player before he sits down.
    bruno.Rooms().SetPlayerProperties({{PlayerKey::Cauzione, true}, {PlayerKey::IsUscito, true}});
    SeatAll();
    const RoomPlayer& seen = anna.Rooms().CurrentRoom().players.at(1);
    EXPECT_FALSE(seen.properties.contains(PlayerKey::Cauzione));
    EXPECT_FALSE(seen.Flag(PlayerKey::IsUscito));
    EXPECT_EQ(AvatarOf(seen).Player, bruno->player.avatarImageUrl.Player);
}

TEST_F(Connection, TheBackendLearnsWhoLeftATableUntilShortlyAfterItCloses)
{
    const auto tables = [this] { return world.server.Get().tables->TablesOf(anna.Id()); };
    SeatAll();
    World::RoomLink(anna).Cut();
    world.Run(1);
    ASSERT_EQ(tables().size(), 1);
    EXPECT_EQ(tables()[0].master, bruno.Id());
    EXPECT_THAT(tables()[0].left, testing::IsEmpty()) << "an inactive player has not left";

    // The time allowed to an inactive player is kept in milliseconds and the clock runs in
    // seconds. Once it has passed, Anna counts as having left.
    world.Run(anna->title.DefaultServer.PlayerTTLSalotto / 1000.0);
    bruno->navigator.Back();
    // The table closes when Bruno goes. The backend still knows it 60 seconds later, with both
    // players in the order they left, and has dropped it after 121.
    world.Run(60);
    ASSERT_EQ(tables().size(), 1);
    EXPECT_EQ(tables()[0].master, bruno.Id());
    EXPECT_THAT(tables()[0].left, testing::ElementsAre(anna.Id(), bruno.Id()));
    EXPECT_EQ(tables()[0].settings.Variante, VarianteGioco::Classica);

    world.Run(61);
    EXPECT_EQ(tables().size(), 0);
}

} // namespace
} // namespace zarn::test
