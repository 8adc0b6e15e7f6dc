/*
 * Drives the two-player Briscola screens of simulated clients against a test server, from creating
 * a table to the end screen, and takes screenshots on the way. Tests act in two ways: they call
 * the scene and popup managers directly, or they click named items in a Window opened over one
 * client. Shared steps sit in the fixture: one opens the creation dialog, one makes a private
 * table on top of that, and one plays a leg by clicks. Simulated time moves only as the tests run
 * or await the world, so a check made too early would see the state before the server's answer.
 */
#include "duel/lobby/briscola_crea_tavolo_manager.h"
#include "duel/lobby/briscola_tavoli_manager.h"
#include "duel_fixture.h"
#include "match/table/moderator_screens.h"
#include "server/services.h"
#include "support/server/recorded_games.h"

namespace zarn::test {
namespace {

struct DuelScreens : DuelFixture {
    // Passes through the table list, because the creation popup is opened from that scene. The
    // popup is dereferenced unchecked, and the returned reference may be used only while the
    // dialog is open.
    BriscolaCreaTavoloManager& OpenCreation(Client& client)
    {
        OpenBriscolaTables(world, client);
        client.Scene<BriscolaTavoliManager>()->OnClickCreaTavolo();
        return *client.Popup<BriscolaCreaTavoloManager>();
    }

    /// Answers the password.
    QString CreatePrivateTable(Client& client)
    {
        // The password is read before the confirmation, because confirming leads on to the Salotto
        // scene and the dialog should not be touched after that.
        BriscolaCreaTavoloManager& dialog = OpenCreation(client);
        dialog.OnClickCreaTavoloPrivato();
        const QString password = dialog.Password();
        dialog.OnClickConfermaPassword();
        Reach(world, client, "Salotto");
        return password;
    }

    // Plays Anna's side until the leg's end popup appears, then closes the ad. The other side has
    // to be played by something else, as this loop acts only when Anna may play a card or take a
    // trick.
    void PlayLegByClicks(Window& window)
    {
        const auto ended = [&] { return anna.Popup<EndMatchBriscola>() != nullptr; };
        BriscolaTavolo& tavolo = TavoloOf(anna);
        for (;;) {
            // Waits for one of three states: the leg is over, a card may be played, or the timer
            // for taking a trick is running. The end is tested first, so nothing is clicked under
            // the end popup.
            Await([&] { return ended() || tavolo.CardsEnabled() || tavolo.PrendiTimer()->Running(); });
            if (ended())
                return CloseAd(anna);
            // Kept in a variable because the click below changes the timer, while the screenshot
            // and the click must agree on the same decision.
            const bool takes = tavolo.PrendiTimer()->Running();
            // The insertion succeeds once per value, so there is at most one picture of a take and
            // one of a turn, both from after the fifth hand.
            if (tavolo.ManoAttuale() > 5 && shots.insert(takes).second)
                window.Screenshot(takes ? "duel-take" : "duel-turn");
            window.Click(takes ? "OnClickPrendi" : "OnClickCard");
            // The click must have disabled the cards at once. If they stayed enabled, the next
            // wait would end immediately and the same turn would be clicked twice.
            ASSERT_FALSE(tavolo.CardsEnabled());
        }
    }

    // Holds true once a take has been pictured and false once a turn has. As a fixture member it
    // lasts over both legs, so the second leg does not repeat the pictures of the first.
    std::set<bool> shots;
};

TEST_F(DuelScreens, TheServerCountsTwoPlayerMatchesForTheStatisticsAndTheWaitingRoom)
{
    Start();
    LetBothPlay();
    AwaitEndScreens();
    ExpectSettledAsShown();
    const bool won = ResultOf(anna).Esito == EsitoBriscola::Vittoria;
    // One match started, and one win only for a victory: a draw counts as 0 wins, like a defeat.
    const StatisticaPartite first{1, won ? 1 : 0};
    EXPECT_EQ(anna->statistics.GetStatistica(VarianteGioco::Briscola, ModalitaGioco::Starter), first)
        << "counted on the client as on the server";
    // A season of matches that the room service refereed: 29 more, 17 of them won.
    for (int match = 0; match < 29; ++match) {
        // These records go straight to the server's game service and no client plays them. The
        // game numbers run from 1 to 29 at the same table, which keeps the records apart.
        server::GameRecord game{.table = "0000000000000001",
                                .game = match + 1,
                                .variante = VarianteGioco::Briscola,
                                .modalita = ModalitaGioco::Starter,
                                .options = ConfiguredOptions(world.server.Get().config.Title(), VarianteGioco::Briscola,
                                                             ModalitaGioco::Starter),
                                .everySeatTaken = true,
                                .entryPaid = true};
        game.seats = {{.player = anna.Id()}, {.player = bruno.Id()}};
        world.server.Get().games.Dealt(game);
        game.ending = server::GameEnding::Result;
        // Matches 0 to 16 are Anna's 17 wins and 17 to 28 her 12 defeats, with Bruno's outcomes
        // mirrored. The record is reported as dealt first, and gets its ending and outcomes only
        // before it is reported as ended.
        game.seats[0].outcome = match < 17 ? server::SeatOutcome::Won : server::SeatOutcome::Lost;
        game.seats[1].outcome = match < 17 ? server::SeatOutcome::Lost : server::SeatOutcome::Won;
        world.server.Get().games.Ended(game);
    }
    // Anna's client has seen only the match it played itself. Signing in again brings it the
    // server's count, so 1 + 29 gives 30 started, with 17 or 18 won.
    world.SignInAgain(anna);
    const StatisticaPartite season{30, first.Vittorie + 17};
    EXPECT_EQ(anna->statistics.GetStatistica(VarianteGioco::Briscola, ModalitaGioco::Starter), season);

    Window window(world, anna);
    window.Click("OnClickMenu");
    window.Click("OnClickStatistiche");
    window.Click("OnClickVariante4");
    // Builds the percentage as the screen writes it, with two decimals and a comma: 18 of 30 gives
    // "60,00" and 17 of 30 gives "56,67".
    const QString share = QString::number(100.0 * season.Vittorie / season.Iniziate, 'f', 2).replace(u'.', u',');
    EXPECT_TRUE(window.Shows(share + "%"));
    EXPECT_TRUE(window.Shows("Briscola"));
    window.Screenshot("duel-statistics");

    OpenCreation(anna).OnClickCreaTavoloLibero();
    Reach(world, anna, "Salotto");
    EXPECT_TRUE(window.Shows(QString("%1 su 30").arg(season.Vittorie)));
    window.Screenshot("duel-waiting-room-wins");
}

TEST_F(DuelScreens, AMatchOfTwoLegsIsPlayedByClicksFromTheMenu)
{
    Window window(world, anna);
    window.Screenshot("duel-menu");
    window.Click("BriscolaMainButton");
    window.Click("OnClickCreaTavolo");
    window.Click("toggleVeloce1");
    window.Screenshot("duel-create");
    window.Click("OnClickCreaTavoloLibero");
    OpenBriscolaTables(world, bruno);
    // Bruno enters by the name of the room Anna is in, so her table must exist before this line.
    bruno.Scene<TableList>()->OnClickEntra(anna.Rooms().CurrentRoom().name);
    world.Run(4);
    window.Screenshot("duel-waiting-room");
    window.Click("OnClickStart");
    Reach(world, bruno, "Briscola");

    brunoPlays.emplace(bruno, 2);
    PlayLegByClicks(window);
    window.Click("OnClickContinua");
    // The end popup of the first leg has to be gone before the second starts. Otherwise the helper
    // would find it still open and return without playing a card.
    Await([&] { return !anna.Popup<EndMatchBriscola>(); });
    PlayLegByClicks(window);
    AwaitEndScreens();
    window.Screenshot("duel-result");
    EXPECT_EQ(window.Text("puntiAndata").toInt() + window.Text("puntiRitorno").toInt(), window.Text("punti").toInt());
    ExpectSettledAsShown();

    window.Click("OnClickEsci");
    Confirm(anna);
    // Only Anna leaves. Bruno's client has to find its own way back to the list of tables.
    Reach(world, bruno, "TavoliBriscola");
}

TEST_F(DuelScreens, TheTrumpDrawnWithTheLastCardLeavesTheTable)
{
    Start();
    LetBothPlay();
    // Two hands of three use 6 of the 40 cards, and 17 draws of two use the other 34. The stock is
    // then empty and the last card drawn is the trump.
    AwaitTrick(17);
    annaPlays.reset();
    Window window(world, anna);
    window.Settle(2);
    ASSERT_EQ(TavoloOf(anna).NumeroCarte(), 0);
    const int trump = TavoloOf(anna).IndiceCartaBriscola();
    // Searches the whole item tree, not just the hands, so a trump still drawn beside the empty
    // stock would make the count 2. Hidden items are left out, since the player does not see them.
    const std::size_t copies = ItemsUnder(*window.Get().contentItem(), [trump](const QQuickItem& item) {
                                   return item.isVisible() && item.property("cardId").toInt() == trump;
                               }).size();
    EXPECT_EQ(copies, 1U) << "the trump is in a hand and nowhere else";
    window.Screenshot("duel-last-draw");
}

TEST_F(DuelScreens, OnlyAnOpenTableOrAModeratorShowsTheOtherHand)
{
    // Counts the cards in hand that this client's own table holds face up: 3 means only the
    // player's own hand, 6 means both.
    const auto faceUp = [](const Client& client) {
        return std::ranges::count_if(TavoloOf(client).Cards().toList(), [](const QVariant& card) {
            return card.toMap()["Place"] == "hand" && card.toMap()["FaceUp"].toBool();
        });
    };
    Empower(anna, {.Spia = true});
    Start();
    // The moderator's power alone turns no card on the table. The other hand appears in the
    // separate panel, which is why that panel holds 3 cards.
    EXPECT_EQ(faceUp(anna), 3);
    {
        Window window(world, anna);
        window.Click("OnClickSpia");
        MatchOf(anna).OnClickSpia();
        const auto* panel = anna.Popup<SpiaPanelManager>();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->property("cards").toList().size(), 3);
        window.Screenshot("duel-moderator");
    }

    const std::vector<Client*> others = AddPlayers(world, 2);
    // Two players without powers sit at an open table, so the 6 cards seen face up come from the
    // table's option and not from a moderator's right.
    StartBriscola(world, *others[0], *others[1], {.scoperta = true});
    world.Run(6);
    EXPECT_EQ(faceUp(*others[1]), 6);
    Window window(world, *others[1]);
    // The moderator's button stays hidden although both hands are open, because it depends on the
    // power and not on what the table shows.
    EXPECT_FALSE(window.IsVisible("OnClickSpia"));
    window.Click("OnCLickSalvagente");
    Confirm(*others[1]);
    world.Run(1);
    EXPECT_TRUE(window.IsVisible("Salvagente"));
    window.Screenshot("duel-open-hands");
    window.Click("OnClickRinuncia");
    Confirm(*others[1]);
    CloseAd(*others[1]);
    EXPECT_TRUE(window.Shows("Hai dichiarato forfait"));
    window.Screenshot("duel-forfeit");
}

TEST_F(DuelScreens, TheChatIgnoresASuspensionAndItsLinesCanBeReported)
{
    // Both flags are set before the match starts. The suspension must not stop Bruno's lines, and
    // the second flag goes with the first line sent, which is taken from the title's own list of
    // bad words.
    bruno->player.Chat.Sospesa = true;
    bruno->player.Poteri.ConsentiBadWords = true;
    Start();
    Window window(world, anna);
    EXPECT_FALSE(window.IsVisible("OnClickSegnala"));
    MatchOf(bruno).Chat()->OnClickInvia(bruno->title.BadWords.Items.front());
    MatchOf(bruno).Chat()->OnClickInvia("Zxqwv, che fortuna!");
    window.Click("OnCLickChatButtomn");
    EXPECT_FALSE(window.IsVisible("OnClickWord"));
    window.Screenshot("duel-chat");
    window.Type("inputMessage", "Grazie");
    window.Click("OnClickInvia");
    // Read on Bruno's side, where Anna is the opponent, so the text has travelled through the room
    // and is not just an echo in her window.
    EXPECT_EQ(MatchOf(bruno).Avversario().toMap()["Balloon"], "Grazie");

    // Clears the requests recorded so far, so the fields checked below can only come from this
    // report.
    anna.http.ForgetSent();
    window.Click("OnClickSegnala");
    Confirm(anna);
    world.Run(1);
    // The field's name is left open, but its value must match in full: a semicolon and Bruno's
    // second line, without the first.
    EXPECT_THAT(anna.http.LastFields("Segnal"), testing::Contains(testing::Pair(testing::_, ";Zxqwv, che fortuna!")));
}

TEST_F(DuelScreens, OnlyTheRoomServiceKnowsAPassword)
{
    const QString password = CreatePrivateTable(anna);
    // The room properties reach the other clients, so they carry only an asterisk, which tells
    // that there is a password but not which one.
    EXPECT_EQ(SettingsOf(anna.Rooms().CurrentRoom().properties).Impostazioni.Password, "*");

    Client& moderator = *AddPlayers(world, 1).front();
    Empower(moderator, {.Password = true});
    OpenBriscolaTables(world, moderator);
    {
        Window window(world, moderator);
        window.Click("OnClickEntra");
        // A moderator with the password power finds the field already filled in, while Bruno below
        // finds it empty on both attempts.
        EXPECT_EQ(window.Text("password"), password);
    }

    OpenBriscolaTables(world, bruno);
    Window window(world, bruno);
    // The asterisk from the room properties is tried first and must not open the table. The scene
    // check at the top of the second round proves that, and only the real password leads to
    // Salotto.
    for (const QString& typed : {QString("*"), password}) {
        EXPECT_EQ(bruno.SceneName(), "TavoliBriscola");
        window.Click("OnClickEntra");
        EXPECT_EQ(window.Text("password"), "");
        window.Type("password", typed);
        window.Click("OnClickEntraButtonPassword");
    }
    EXPECT_EQ(bruno.SceneName(), "Salotto");
}

TEST_F(DuelScreens, NineDigitStakesAreShownWholeInTheDialogAndTheList)
{
    SetStarterStakes(players, VarianteGioco::Briscola,
                     {.IngressoGemme = 123'456'789,
                      .IngresssoChips = 100'000'000,
                      .PostaChips = 912'345'678,
                      .CauzioneGemme = 250'000'000});
    Window creator(world, bruno);
    creator.Click("BriscolaMainButton");
    creator.Click("OnClickCreaTavolo");
    for (const char* amount : {"123.456.789", "100.000.000", "912.345.678", "250.000.000"})
        EXPECT_TRUE(creator.ShowsWhole(amount)) << amount;
    creator.Screenshot("duel-create-nine-digits");
    creator.Click("OnClickCreaTavoloPrivato");
    creator.Click("OnClickConfermaPassword");
    ASSERT_EQ(bruno.SceneName(), "Salotto");

    Window window(world, anna);
    window.Click("BriscolaMainButton");
    ASSERT_EQ(window.FindAll("table").size(), 1);
    // The list shows the gems as one sum of entry fee and deposit: 123.456.789 + 250.000.000 =
    // 373.456.789. The creation dialog above shows the two apart.
    for (const char* whole : {"WMassimiliano88", "912.345.678", "373.456.789", "100.000.000"})
        EXPECT_TRUE(window.ShowsWhole(whole)) << whole;
    window.Screenshot("duel-tables-nine-digits");
}

TEST_F(DuelScreens, AFullHiddenTableIsCountedButNotListed)
{
    // The first of the three makes the hidden table, the second a private one, and the third later
    // fills the hidden one. Bruno adds a table for friends.
    const std::vector<Client*> others = AddPlayers(world, 3);
    BriscolaCreaTavoloManager& dialog = OpenCreation(*others[0]);
    dialog.TavoloNascosto = true;
    // The free table forgets a password that was drawn before.
    dialog.OnClickCreaTavoloPrivato();
    dialog.OnClickCreaTavoloLibero();
    CreatePrivateTable(*others[1]);
    BriscolaCreaTavoloManager& friends = OpenCreation(bruno);
    friends.Veloce = friends.CarteCoperte = false;
    friends.OnClickCreaTavoloAmici();

    OpenBriscolaTables(world, anna);
    Window window(world, anna);
    // The hidden table still has a free seat and is listed with the other two, which makes 3 rows.
    EXPECT_EQ(window.FindAll("table").size(), 3);
    window.Screenshot("duel-tables");

    // The entry fee is enough to sit down: the deposit is not asked for.
    world.server.SetBalance(others[2]->Id(), GemmeCode, 10);
    // The balance was changed on the server only, so the player signs in again for the client to
    // start from the 10 gems.
    world.SignInAgain(*others[2]);
    OpenBriscolaTables(world, *others[2]);
    others[2]->Scene<TableList>()->OnClickEntra(others[0]->Rooms().CurrentRoom().name);
    world.Run(2);
    // With its second seat taken, the hidden table drops out of the rows but stays in the total,
    // so 2 of 3 are shown.
    EXPECT_EQ(anna.Scene<TableList>()->Tables()->rowCount(), 2);
    EXPECT_TRUE(window.Shows("2/3"));
}

} // namespace
} // namespace zarn::test
