/*
 * Follows a table from the dialog that creates it, through the list in which others find it, to
 * the waiting room. Anna usually creates and Bruno enters, each through a window or, where the
 * view is not the point, by direct calls to the scene. Several tests set something in the client
 * alone and then at the server as well, to show that passwords, friendships and powers are decided
 * by the service and not by what a client believes. Others check the entry conditions, the order
 * of their messages, the display of large amounts and a list of 500 tables. The last test checks
 * the stake table as a plain function.
 */
#include "lobby/stakes/info_posta_manager.h"
#include "lobby/tables/crea_tavolo_manager.h"
#include "lobby/tables/lista_tavoli_manager.h"
#include "lobby/tables/table_rules.h"
#include "support/client/seating.h"
#include "support/window/window.h"

namespace zarn::test {
namespace {

using testing::ElementsAre;
using enum VarianteGioco;

struct Tables : testing::Test {
    static ZarnRoomProperty SettingsAt(const Client& client)
    {
        // Reads the settings back from the properties of the room the client is in, so the client
        // must be seated.
        return SettingsOf(client.Rooms().CurrentRoom().properties);
    }

    void ClickToTheList(Window& window, const QString& variante)
    {
        window.Click("OnClickChips");
        // The variant's name completes the name of its button, as in VarianteClassica.
        window.Click("Variante" + variante);
    }

    World world;
    std::vector<Client*> players = AddPlayers(world, 2);
    // These refer to the clients themselves, not to elements of the vector, so a test may add
    // players to it.
    Client& anna = *players[0];
    Client& bruno = *players[1];
};

TEST_F(Tables, AreCreatedWithTheDialogsChoicesAndEnteredFromTheList)
{
    Window window(world, anna);
    window.Click("OnClickChips");
    window.Screenshot("variants");
    window.Click("VarianteClassica");
    window.Screenshot("tables-empty");
    window.Click("OnClickModalita");
    window.Screenshot("modes");
    window.Click("OnClikInfo", 1);
    window.Screenshot("mode-info");
    window.PressEscape();
    window.Click("ModalitaHard");
    window.Click("OnClickCreaTavolo");
    // The number is the position in the mode's own list of bids, which is why the check below
    // reads StartAsta.at(1); Mani1 works in the same way.
    window.Click("StartAsta1");
    window.Click("Mani1");
    window.Click("toogleGiocaChiamante");
    window.Screenshot("create-table");
    const ModalitaModel& hard = *anna->title.FindMode(Classica, ModalitaGioco::Hard);
    window.Click("OnClickCreaTavoloLibero");

    ASSERT_EQ(anna.SceneName(), "Salotto");
    const OpzioniTavoloModel options = SettingsAt(anna).Impostazioni;
    EXPECT_EQ(options.StartAsta, hard.StartAsta.at(1));
    // The dialog offers hands while the table stores cards, five to a hand: 8 hands make 40 cards.
    EXPECT_EQ(options.CarteInGioco, hard.Mani.at(1) * 5);
    EXPECT_EQ(options.PostaChips, hard.Posta.PostaChips);
    EXPECT_TRUE(options.GiocaChiamante);

    Window other(world, bruno);
    ClickToTheList(other, "Classica");
    // The list opens on another mode, so a Hard table appears after its tab is chosen.
    EXPECT_FALSE(other.IsVisible("table"));
    other.Click("TabHard");
    other.Click("OnClickInfo");
    EXPECT_TRUE(other.Shows("Anna"));
    other.Screenshot("room-info");
    // Blacklisting the creator does not keep Bruno out here. It does so in modes whose BlackList
    // flag is set, as the test of the gates shows.
    other.Click("OnClickBlackList");
    other.Click("OnClickConferma");
    EXPECT_THAT(bruno.toasts, ElementsAre("IL GIOCATORRE  Anna È STATO INSERITO IN BLACK LIST"));
    other.PressEscape();
    other.Click("OnClickEntra");
    EXPECT_EQ(anna.Rooms().CurrentRoom().PlayerCount(), 2);

    other.Click("Back");
    // Coming back from the table, the list is still on the mode it was left on.
    EXPECT_EQ(bruno->selection.Modalita, ModalitaGioco::Hard);
    EXPECT_TRUE(other.IsVisible("table"));
}

TEST_F(Tables, TheWaitingRoomsAndTheTablesViewsAreCompiledWhileThePlayerChoosesOne)
{
    Window window(world, anna);
    ClickToTheList(window, "Classica");
    ASSERT_EQ(anna.SceneName(), "Tavoli");
    const Navigator& navigator = anna->navigator;
    const QList<QUrl> views = navigator.ViewsOf("Salotto") + navigator.ViewsOf("Chat") + navigator.ViewsOf("Game");
    // An empty list of views would make the final check pass without having compiled anything.
    ASSERT_FALSE(navigator.ViewsOf("Salotto").isEmpty());
    ASSERT_FALSE(navigator.ViewsOf("Chat").isEmpty());
    EXPECT_TRUE(window.AwaitCompiled(views));
}

TEST_F(Tables, APrivateOneAsksForAPasswordThatTheLobbyNeverSees)
{
    Window window(world, anna);
    ClickToTheList(window, "Monte");
    window.Click("OnClickCreaTavolo");
    window.Click("OnClickCreaTavoloPrivato");
    window.Screenshot("create-private-table");
    // The panel draws the password itself, so the test has to read it from there.
    const QString password = window.Text("Password");
    window.Click("OnClickConfermaPassword");

    Window other(world, bruno);
    ClickToTheList(other, "Monte");
    const QString table = anna.Rooms().CurrentRoom().name;
    // The lobby is told that the table has a password, and nothing that a guesser could try passwords against.
    const ListedRoom* listed = bruno.GetApp().lobby.connection.FindRoom(table);
    // The table must be in Bruno's lobby before its contents can be checked.
    ASSERT_NE(listed, nullptr);
    EXPECT_TRUE(listed->info.hasPassword);
    // Both what the lobby lists and what the creator's own room holds show the mark in place of
    // the password.
    for (const OpzioniTavoloModel& options : {listed->settings.Impostazioni, SettingsAt(anna).Impostazioni})
        EXPECT_EQ(options.Password, "*");
    EXPECT_FALSE(ToJson(listed->info).contains(password));
    EXPECT_TRUE(other.IsVisible("Password")) << "the padlock";
    // A client that skips the panel is turned away by the service.
    bruno.GetApp().lobby.connection.JoinTavolo(table);
    world.Run(1);
    EXPECT_FALSE(bruno.Rooms().InRoom());
    // The wrong password comes first. The scene is checked at the start of each pass, so the
    // second pass proves that the first attempt was refused.
    for (const QString& typed : {password + "0", password}) {
        EXPECT_EQ(bruno.SceneName(), "Tavoli");
        other.Click("OnClickEntra");
        other.Type("password", typed);
        other.Screenshot("table-password");
        other.Click("OnClickEntraButtonPassword");
    }
    EXPECT_EQ(bruno.SceneName(), "Salotto");
}

TEST_F(Tables, APasswordOnceDrawnAlsoGuardsTheFreeTable)
{
    Window window(world, anna);
    ClickToTheList(window, "Monte");
    window.Click("OnClickCreaTavolo");
    window.Click("OnClickCreaTavoloPrivato");
    const QString password = window.Text("Password");
    // The panel closes but the drawn password is kept, so the table made by the free button below
    // still has one.
    window.PressEscape();
    ASSERT_NE(anna.Popup<CreaTavoloManager>(), nullptr) << "Escape closes the panel, not the dialog";
    EXPECT_TRUE(window.Shows("CON PASSWORD " + password));
    window.Click("OnClickCreaTavoloLibero");
    ASSERT_TRUE(world.RunUntilScene(anna, "Salotto"));
    EXPECT_FALSE(SettingsAt(anna).Impostazioni.Password.isEmpty());

    // Joining directly, without the password, is refused although the table was made by the free
    // button.
    bruno.GetApp().lobby.connection.JoinTavolo(anna.Rooms().CurrentRoom().name);
    world.Run(1);
    EXPECT_FALSE(bruno.Rooms().InRoom());
}

TEST_F(Tables, AModeratorEntersAPrivateOneWithoutItsPassword)
{
    Client& carla = *AddPlayers(world, 1).front();
    const PoteriPlayer powers{.Password = true};
    carla->player.Poteri = powers;
    // The power counts because the server holds it; the copy in the client just changes what its
    // views offer.
    world.server.SetUserData(carla.Id(), UserDataKey::Poteri, ToJson(powers));
    Window window(world, anna);
    ClickToTheList(window, "Classica");
    window.Click("OnClickCreaTavolo");
    window.Click("OnClickCreaTavoloPrivato");
    window.Click("OnClickConfermaPassword");

    // Bruno has no such power, even if his own client says so.
    for (Client* player : {&bruno, &carla}) {
        Window other(world, *player);
        (*player)->player.Poteri.Password = true;
        ClickToTheList(other, "Classica");
        other.Click("OnClickEntra");
        // Both type the same wrong password, so the power stored at the server is the one
        // difference between them.
        other.Type("password", "x");
        other.Click("OnClickEntraButtonPassword");
        world.Run(1);
    }
    EXPECT_EQ(bruno.SceneName(), "Tavoli");
    EXPECT_EQ(carla.SceneName(), "Salotto");
}

TEST_F(Tables, NineDigitStakesAreShownWhole)
{
    // Set for the clients before any window opens, so that each view is laid out with amounts of
    // nine digits.
    SetStarterStakes(players, Classica,
                     {.IngressoGemme = 123'456'789,
                      .IngresssoChips = 100'000'000,
                      .CashBackGemme = 50'000'000,
                      .PostaChips = 12'345'678,
                      .CauzioneGemme = 250'000'000});
    Window window(world, anna);
    ClickToTheList(window, "Classica");
    window.Click("OnClickCreaTavolo");
    // The caller wins twice the cashback, and twelve times the stake at most.
    EXPECT_TRUE(window.Shows("223.456.789"));
    // The line above expects 123,456,789 + 2 × 50,000,000 = 223,456,789 gems, and this one 12 ×
    // 12,345,678 = 148,148,136 chips.
    EXPECT_TRUE(window.Shows("148.148.136"));
    window.Screenshot("create-table-nine-digits");
    window.Click("OnClickCreaTavoloLibero");
    ASSERT_EQ(anna.SceneName(), "Salotto");
    window.Screenshot("waiting-room-nine-digits");

    Window other(world, bruno);
    ClickToTheList(other, "Classica");
    other.Screenshot("tables-nine-digits");
    other.Click("OnClickInfoPosta");
    // Entry and deposit together: 123,456,789 + 250,000,000.
    EXPECT_TRUE(other.Shows("373.456.789")) << "the gems needed to sit down";
    // Twenty times the stake: 20 × 12,345,678.
    EXPECT_TRUE(other.Shows("246.913.560")) << "the chips needed";
    other.Screenshot("stakes-nine-digits");
    other.PressEscape();
    other.Click("OnClickModalita");
    EXPECT_TRUE(other.Shows("12.345.678"));
    other.Screenshot("modes-nine-digits");
}

TEST_F(Tables, AFriendsOnlyOneAdmitsTheMastersFriends)
{
    Window window(world, anna);
    ClickToTheList(window, "ChiamaDue");
    window.Click("OnClickCreaTavolo");
    window.Click("OnClickCreaTavoloAmici");
    // The dialog was left as it opened, so this is the variant's own starting bid.
    EXPECT_EQ(SettingsAt(anna).Impostazioni.StartAsta, 60);

    Window other(world, bruno);
    ClickToTheList(other, "ChiamaDue");
    // To a player who is not a friend the table is listed, but he can neither enter it nor open
    // its info.
    EXPECT_FALSE(other.IsEnabled("OnClickEntra"));
    EXPECT_FALSE(other.IsVisible("OnClickInfo"));
    // The service checks for itself: a client that only believes it is a friend stays out.
    bruno->player.Amici.push_back({anna.Id()});
    // Editing the list does not announce itself, so the signal is sent by hand; the entry button
    // is then enabled and the click reaches the service.
    emit bruno->player.changed();
    other.Click("OnClickEntra");
    world.Run(1);
    EXPECT_EQ(bruno.SceneName(), "Tavoli");
    // A friendship is stored as two rows, one for each direction.
    for (const auto& [player, friendId] : {std::pair(anna.Id(), bruno.Id()), std::pair(bruno.Id(), anna.Id())})
        world.server.Get().db.Run("INSERT INTO friendships (player, friend) VALUES (?, ?)", player, friendId);
    other.Click("OnClickEntra");
    EXPECT_EQ(bruno.SceneName(), "Salotto");
}

TEST_F(Tables, EachGateKeepsThePlayerOutWithItsOwnMessage)
{
    const ZarnRoomProperty table = TableOf(anna, GiroMorto, 81);
    const OpzioniTavoloModel& options = table.Impostazioni;
    SeatAt(world, {&anna}, table);
    OpenTableList(world, bruno, GiroMorto);
    const auto tryWith = [&](int gemme, int chips) {
        // Sets the client's own counters and then calls the scene directly, so each attempt meets
        // the gates with exactly these amounts.
        bruno->currencies.Inizializza(gemme, chips, 0);
        bruno.Scene<TableList>()->OnClickEntra(anna.Rooms().CurrentRoom().name);
        world.Run(1);
    };
    // Sitting down takes the entry and the deposit in gems, and twenty times the stake in chips.
    const int gemme = options.IngressoGemme + options.CauzioneGemme;
    const int chips = options.PostaChips * 20;

    // Both amounts are one short, but the gems are checked first and theirs is the only message.
    // The next attempt has the gems and fails on the chips.
    tryWith(gemme - 1, chips - 1);
    tryWith(gemme, chips - 1);
    // The money now suffices, so what stops the player is his own switch for the tables of the
    // eighties.
    bruno->player.Impostazioni.EntraTavolo8190 = false;
    tryWith(gemme, chips);
    bruno->player.Impostazioni.EntraTavolo8190 = true;
    // The blacklist counts here because this mode has its flag set and the creator is on the
    // player's list.
    bruno->title.ListaVarianti[GiroMorto].Modalita.front().BlackList = true;
    bruno->player.BlackLista[anna.Id()] = "Anna";
    tryWith(gemme, chips);
    // One message for each of the four attempts, in the order of the gates.
    EXPECT_THAT(bruno.toasts,
                ElementsAre("Gemme Insufficienti", "Chips Insufficienti", "INGRESSO TAVOLI 81 NON DISPONIBILE",
                            "UN GIOCATORE AL TAVOLO É PRESENTE NELLA TUA BLACK LIST"));
    ASSERT_EQ(bruno.SceneName(), "Tavoli");

    // With the name removed from the blacklist nothing else stands in the way, which shows that no
    // earlier attempt left a trace.
    bruno->player.BlackLista.clear();
    tryWith(gemme, chips);
    EXPECT_EQ(bruno.SceneName(), "Salotto");
}

TEST_F(Tables, TheCreationGateSparesFriendsAndAReservedModeAsksForTheVerification)
{
    anna->title.ListaVarianti[Monte].Modalita.at(1).Premium = true;
    anna->player.Impostazioni.CreaTavolo8190 = false;
    OpenTableList(world, anna, Monte, ModalitaGioco::Hard);
    // Instead of the reserved mode the list opens on Starter, and a dialog tells the player why.
    EXPECT_EQ(anna->selection.Modalita, ModalitaGioco::Starter);
    EXPECT_TRUE(anna.dialogs.value(0).startsWith("MODALITA NON DISPONIBILE"));

    anna.Scene<ListaTavoliManager>()->OnClickCreaTavolo();
    auto* dialog = anna.Popup<CreaTavoloManager>();
    // A bid of 90 falls under the switch turned off above. It stops the free table, while the
    // friends' table with the same bid is created.
    dialog->StartAsta = 90;
    dialog->OnClickCreaTavoloLibero();
    EXPECT_THAT(anna.toasts, ElementsAre("CREAZIONE TAVOLO 90 NON DISPONIBILE "));
    dialog->OnClickCreaTavoloAmici();
    EXPECT_TRUE(world.RunUntilScene(anna, "Salotto"));
}

TEST_F(Tables, APublicOneTakesTheChosenBidAndHands)
{
    Window window(world, anna);
    window.Click("ModalitaChips");
    window.Screenshot("public-entry");
    window.Click("OnClickPubblica");
    window.Click("TabMonte");
    window.Click("OnAddTavoloButton");
    // The variant set in the dialog decides, not the tab it was opened from: the table is a
    // Classica although the Monte tab was chosen.
    window.Click("OnClickVarianteRight");
    window.Click("OnClickCarteRight");
    window.Click("OnClickChiamataRight");
    window.Screenshot("create-public-table");
    window.Click("OnClickCrea");
    const ZarnRoomProperty table = SettingsAt(anna);
    EXPECT_EQ(table.Variante, Classica);
    EXPECT_EQ(table.Impostazioni.StartAsta, 71);
    EXPECT_EQ(table.Impostazioni.CarteDaDividere, 40);

    Window other(world, bruno);
    other.Click("ModalitaChips");
    other.Click("OnClickPubblica");
    // The new table is in another variant than the one the list opens on, so it shows up under the
    // Classica tab.
    EXPECT_FALSE(other.IsVisible("table"));
    other.Click("TabClassica");
    other.Screenshot("public-tables");
    other.Click("OnClickEntra");
    EXPECT_EQ(bruno.SceneName(), "Salotto");
    EXPECT_EQ(bruno->selection.Variante, Classica);
}

TEST_F(Tables, ThePublicListNeitherOpensNorShowsAReservedMode)
{
    // This table is in the Starter mode, which is reserved for Bruno below.
    SeatAt(world, {&anna}, TableOf(anna, GiroMorto, 81, 8, ModalitaGioco::Starter));
    // Reserves each mode but Hard. The comparison is by address, so it relies on FindMode
    // returning a pointer into this same list.
    for (ModalitaModel& mode : bruno->title.ListaVarianti[GiroMorto].Modalita)
        mode.Premium = &mode != bruno->title.FindMode(GiroMorto, ModalitaGioco::Hard);

    Window window(world, bruno);
    window.Click("ModalitaChips");
    window.Click("OnClickPubblica");
    // Hard is the one mode left open, so the list starts there. Neither the Starter table nor a
    // count that includes it may be shown.
    EXPECT_EQ(bruno->selection.Modalita, ModalitaGioco::Hard);
    EXPECT_FALSE(window.IsVisible("table"));
    EXPECT_FALSE(window.Shows("1/1"));
}

TEST_F(Tables, FivePlayersMeetAtOneAndStartByTheirOwnControls)
{
    for (const char* name : {"Carla", "Domenico", "Elisabetta"})
        players.push_back(&world.AddPlayer(name));

    for (Client* player : players) {
        // Each player has a window of his own for one pass. Anna is first in the list, so her
        // table exists by the time the others look for it.
        Window window(world, *player);
        ClickToTheList(window, "Classica");
        if (player == &anna) {
            window.Click("OnClickCreaTavolo");
            window.Click("OnClickCreaTavoloLibero");
        } else {
            window.Click("OnClickEntra");
        }
        window.Type("inputMessage", "ciao");
        window.Click("OnClickInvia");
    }

    Window window(world, anna);
    // A new window on Anna's client still shows the messages sent before it was opened.
    EXPECT_TRUE(window.Shows("ciao"));
    world.Run(3);
    window.Click("OnClickStart");
    for (const Client* player : players)
        EXPECT_TRUE(world.RunUntilScene(*player, "Game", 2));
}

TEST_F(Tables, TheCarouselKeepsItsTurnAndOpensTheListOnItsMode)
{
    Window window(world, anna);
    // Two steps to the right lead to Battle, at position 2, which is also what the preferences
    // keep.
    window.Click("OnClickRight");
    window.Click("OnClickRight");
    window.Click("OnClickEntra");
    window.Click("VarianteMonte");
    EXPECT_EQ(anna->selection.Modalita, ModalitaGioco::Battle);
    EXPECT_EQ(anna->preferences.Int("ModalitaMenu"), 2);

    window.Click("Back");
    window.Click("Back");
    // Back in the menu the client drops its connection to the room service.
    EXPECT_FALSE(anna.Rooms().IsConnected());
    anna->statistics.PlayerStatics.Monte.Hard = {1500, 1000};
    window.Click("OnClickMenu");
    window.Click("OnClickStatistiche");
    window.Click("OnClickVariante1");
    // 1000 out of 1500 is 66.67 per cent, written with a decimal comma.
    EXPECT_TRUE(window.Shows("66,67%"));
    EXPECT_TRUE(window.IsVisible("OnClickVariante4")) << "the two-player game's tab";
    window.Screenshot("statistics");
}

TEST_F(Tables, FiveHundredOfThemAreOrderedAndUpdatedInPlace)
{
    // Bare connections of one player stand in for the creators.
    OpenTableList(world, bruno, Classica);
    const PhotonServer& server = bruno->title.DefaultServer;
    // A deque leaves its elements in place as it grows, so clients that are already connecting are
    // not moved.
    std::deque<RoomClient> creators;
    for (int count = 0; count < 500; ++count) {
        RoomClient& creator = creators.emplace_back(world.clock, *bruno.roomConnector);
        creator.Connect({bruno->backend.Ticket(), server.AppIdRealtime, server.AppVersion});
    }
    // The connections must be up before they can create rooms, hence the second loop.
    world.Run(0.1);
    for (std::size_t count = 0; count < creators.size(); ++count) {
        // The bids run through 61, 71 and 81, the hands alternate between 7 and 8, and every
        // fourth table has AstaDiretta set, so the list has something to order.
        ZarnRoomProperty table = TableOf(bruno, Classica, 61 + 10 * int(count % 3), 7 + int(count % 2));
        table.Impostazioni.AstaDiretta = count % 4 == 0;
        creators[count].CreateRoom(TableOptions(table, PlayerNames[count % PlayerNames.size()], 0));
    }
    bruno->navigator.LoadScene("Menu");
    world.Run(1);

    Window window(world, anna);
    ClickToTheList(window, "Classica");
    RowModel& rows = *anna.Scene<TableList>()->Tables();
    ASSERT_EQ(rows.rowCount(), 500);
    // A persistent index follows its row when the model moves it, and becomes invalid if the model
    // is reset.
    const QPersistentModelIndex last = rows.index(499);

    Client& carla = *AddPlayers(world, 1).front();
    OpenTableList(world, carla, Classica);
    // Carla enters the table at the bottom of the list.
    carla.Scene<TableList>()->OnClickEntra(rows.At(499)["IdTavolo"].toString());
    world.Run(1);
    // With a second player the table has moved from the last row to the first. The index still
    // being valid shows that the row was moved and the list not rebuilt.
    EXPECT_EQ(last.row(), 0);
    EXPECT_TRUE(window.Shows("500/500"));
    window.Screenshot("tables");
    EXPECT_LT(window.FindAll("table").size(), 20) << "only the rows in sight have views";
}

TEST(Stakes, ListTheMultipliersThatABidCanReach)
{
    const OpzioniTavoloModel options{.StartAsta = 61, .IngressoGemme = 15, .PostaChips = 5000, .CashBackGemme = 5};
    ZarnRoomProperty table{.Variante = Classica, .Impostazioni = options};
    // The three bids bring two, four and six times the stake of 5000, and 15 + 2 × 5 = 25 gems;
    // the last column is the entry.
    EXPECT_THAT(StakeRows(table, true), ElementsAre(RowInfoPosta{61, 10000, 25, 15}, RowInfoPosta{71, 20000, 25, 15},
                                                    RowInfoPosta{81, 30000, 25, 15}));
    table.Variante = GiroMorto;
    // Starting at 91, the rows are 91 and 101. They bring two and three times the stake, and the
    // cashback is added once: 15 + 5 = 20.
    table.Impostazioni.StartAsta = 91;
    EXPECT_THAT(StakeRows(table, false),
                ElementsAre(RowInfoPosta{91, 10000, 20, 15}, RowInfoPosta{101, 15000, 20, 15}));
}

} // namespace
} // namespace zarn::test
