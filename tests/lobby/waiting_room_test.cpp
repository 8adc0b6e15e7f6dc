/*
 * Puts several simulated clients into the waiting room scene and checks what the others see when
 * one of them starts the match, leaves, is kicked, loses the link or writes in the chat. The
 * fixture owns one World and five clients in it; Seat and SeatTwo bring some of them to a table,
 * with Anna as its master. A test then acts through a Window on one client, or straight on the
 * managers behind the scene, lets simulated time pass with world.Run, and compares scenes, popups,
 * room state and sent requests across the clients.
 */
#include "community/chat/chat_manager.h"
#include "core/dialogs/dialog_screens.h"
#include "lobby/choice/variante_manager.h"
#include "lobby/connection/riconnesione.h"
#include "lobby/tables/table_list.h"
#include "lobby/tables/table_rules.h"
#include "lobby/waiting_room/salotto_manager.h"
#include "support/client/seating.h"
#include "support/window/window.h"

namespace zarn::test {
namespace {

struct WaitingRoom : testing::Test {
    // Seats the first count players, so Seat(3) takes players[0] to players[2]; count must not
    // exceed the five that the fixture adds, or the range runs past the end of the vector.
    void Seat(int count, bool expulsion = true)
    {
        ZarnRoomProperty table = TableOf(anna, VarianteGioco::Classica);
        table.Impostazioni.ConsentiEspulsione = expulsion;
        SeatAt(world, {players.begin(), players.begin() + count}, table);
    }

    /// Anna and Bruno in the waiting room of a two-player table.
    void SeatTwo(bool expulsion = false)
    {
        // Anna has to come first: she creates the table, and Bruno joins it by the name read from
        // her current room. The runs in between give the connection, and then the room, time to be
        // there before the next step relies on it.
        for (Client* player : {&anna, &bruno}) {
            ConnectManager& connection = player->GetApp().lobby.connection;
            connection.ConnectTo(VarianteGioco::Briscola);
            world.Run(1);
            if (player == &anna) {
                ZarnRoomProperty table{
                    EnumSessione::Chips, VarianteGioco::Briscola, ModalitaGioco::Starter,
                    OptionsOf(*anna->title.FindMode(VarianteGioco::Briscola, ModalitaGioco::Starter))};
                table.Impostazioni.Mani = 20;
                table.Impostazioni.ConsentiEspulsione = expulsion;
                connection.CreateTavolo(table);
            } else
                connection.JoinTavolo(anna.Rooms().CurrentRoom().name);
            world.Run(1);
            (*player)->navigator.LoadScene("Salotto");
        }
    }

    // Works only while the client's scene is a Screen that has a chat, since both pointers are
    // dereferenced unchecked.
    static ChatManager& ChatOf(const Client& client) { return *client.Scene<Screen>()->Widget<ChatManager>(); }

    World world;
    // Declaration order matters here: the players are added to a World that must already exist,
    // and the two references below are bound to elements of this vector.
    std::vector<Client*> players = AddPlayers(world, 5);
    Client& anna = *players[0];
    Client& bruno = *players[1];
};

TEST_F(WaitingRoom, TheMasterStartsOnceAllFiveAreReady)
{
    bruno->player.Leaderboards["MEDAGLIE_Classica_Starter"] = 30205;
    anna->statistics.PlayerStatics.Classica.Starter = {1530, 812};
    Seat(5);
    Window window(world, anna);
    EXPECT_FALSE(window.IsEnabled("OnClickStart"));
    world.Run(3);
    EXPECT_FALSE(window.IsVisible("WaitingForPlayers")) << "the start button takes the place of the wait";
    // The chat line and the click on seat 1 put up the balloon and the card that the loop below
    // has to find.
    ChatOf(bruno).OnClickInvia("Buonasera a tutti!");
    window.Click("OnClickSeat", 1);
    window.Screenshot("waiting-room");
    // A side seat's balloon and a top seat's card leave the start button in sight.
    const auto box = [](const QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    for (const char* cover : {"Balloon", "SeatStatistics"}) {
        // An assertion rather than an expectation, because the next line dereferences the item.
        ASSERT_NE(window.Find(cover), nullptr) << cover;
        EXPECT_FALSE(box(window.Find(cover)).intersects(box(window.Find("OnClickStart")))) << cover;
    }
    window.Click("OnClickStart");

    // Nobody slips away in the last second.
    bruno->navigator.Back();
    world.Run(1);
    for (const Client* player : players)
        EXPECT_EQ(player->SceneName(), "Game");
}

TEST_F(WaitingRoom, ASeatMakesItsKickAndReportButtonsAndItsCardOnlyWhileItShowsThem)
{
    Seat(5, false);
    Window window(world, anna);
    // Shown or not.
    const auto made = [&](const QString& name) {
        // Walks the whole item tree without looking at visibility, so a count of 0 proves that the
        // item was not created, which IsVisible could not tell from a hidden one.
        return ItemsUnder(*window.Get().contentItem(),
                          [&](const QQuickItem& item) { return item.objectName() == name; })
            .size();
    };
    for (const char* name : {"OnClickCkickOff", "OClickChat", "SeatStatistics"})
        EXPECT_EQ(made(name), 0U) << name;

    window.Click("OnClickSeat", 1);
    EXPECT_EQ(made("SeatStatistics"), 1U);
    EXPECT_EQ(made("OClickChat"), 1U);
    EXPECT_TRUE(window.IsVisible("SeatStatistics"));
    EXPECT_TRUE(window.IsVisible("OClickChat"));
    // The table was seated with expulsion off, so opening the card brings the report button but no
    // kick button.
    EXPECT_EQ(made("OnClickCkickOff"), 0U);
}

TEST_F(WaitingRoom, APlayerWhoJoinedSeesTheStartComeAsTheMasterDoes)
{
    int forgedStarts = 0;
    // Connected before the seating so that no early event is missed. Anna is the master, so an
    // event counted here would mean that the start was announced to her by somebody else's client.
    QObject::connect(&anna.Rooms(), &RoomClient::EventReceived,
                     [&](const RoomEvent& event) { forgedStarts += event.Is(MatchEvent::CountDownSalotto); });
    Seat(5);
    Window window(world, bruno);
    EXPECT_TRUE(window.Shows("La partita sta per iniziare"));
    EXPECT_TRUE(window.IsVisible("WaitingForPlayers"));
    EXPECT_FALSE(window.IsVisible("OnClickStart"));

    world.Run(3.5);
    // Both count-downs are reached through the waiting room scene, so they are read while the
    // clients are still in it; the last look at this one comes before the run that ends in the
    // match.
    const Countdown& mine = *bruno.Scene<SalottoManager>()->StartCountdown();
    const Countdown& master = *anna.Scene<SalottoManager>()->StartCountdown();
    ASSERT_TRUE(mine.Running());
    EXPECT_NEAR(mine.Remaining(), master.Remaining(), 0.1);
    EXPECT_TRUE(window.IsVisible("StartCountdown"));
    EXPECT_TRUE(window.IsVisible("WaitingForPlayers"));
    window.Screenshot("waiting-room-joined");

    // When the master starts early, the spinner takes over; the count-down of the others starts nothing.
    anna.Scene<SalottoManager>()->OnClickStart();
    world.Run(0.5);
    EXPECT_FALSE(mine.Running());
    EXPECT_TRUE(bruno.Scene<Screen>()->Busy());
    EXPECT_TRUE(world.RunUntilScene(bruno, "Game", 2));
    EXPECT_EQ(forgedStarts, 0);
}

TEST_F(WaitingRoom, TheOtherPlayerOfATwoPlayerTableSeesTheCountDownToo)
{
    SeatTwo();
    Window window(world, bruno);
    world.Run(3.5);
    EXPECT_TRUE(window.Shows("La partita sta per iniziare"));
    EXPECT_TRUE(window.IsVisible("StartCountdown"));
    EXPECT_FALSE(window.IsVisible("OnClickStart"));
    window.Screenshot("waiting-room-two-players-joined");

    // A seat that empties takes the count-down away from both.
    anna->navigator.Back();
    world.Run(1);
    EXPECT_FALSE(bruno.Scene<SalottoManager>()->StartCountdown()->Running());
    EXPECT_FALSE(window.IsVisible("StartCountdown"));
}

TEST_F(WaitingRoom, AWaitForPlayersShowsASpinner)
{
    Seat(3);
    Window window(world, anna);
    // The table has five seats and three are taken, which leaves 5 - 3 = 2 missing.
    EXPECT_TRUE(window.Shows("Mancano 2 giocatori"));
    EXPECT_TRUE(window.IsVisible("WaitingForPlayers"));
    window.Screenshot("waiting-room-short");
}

TEST_F(WaitingRoom, TheCountDownStartsTheMatchUnlessAPlayerHasJustDropped)
{
    Seat(5);
    world.Run(13.2);
    // The link is cut 13.2 seconds after the seating and two more seconds pass, yet Anna must
    // still be in the waiting room and not busy: a start that was held back must leave her able to
    // start by hand once Bruno has returned.
    World::RoomLink(bruno).Cut();
    world.Run(2);
    ASSERT_EQ(anna.SceneName(), "Salotto");
    EXPECT_FALSE(anna.Scene<Screen>()->Busy());

    Window window(world, bruno);
    window.Screenshot("reconnection");
    window.Click("OnckickRejoin");
    EXPECT_FALSE(bruno.Popup<Riconnesione>());
    anna.Scene<SalottoManager>()->OnClickStart();
    EXPECT_TRUE(world.RunUntilScene(bruno, "Game", 2));
}

TEST_F(WaitingRoom, TheNextPlayerTakesOverFromAMasterWhoLeaves)
{
    Seat(3);
    anna->navigator.Back();
    world.Run(1);
    EXPECT_TRUE(bruno.Scene<SalottoManager>()->IsMaster());

    // Anna is outside the table now, so her cached list shows it as any outsider sees it. The
    // name, the first seat and the owner's id must all have moved to Bruno.
    const ListedRoom& listed = anna.GetApp().lobby.connection.CachedRoomList().begin()->second;
    EXPECT_EQ(RoomProperty<QString>(listed.info.properties, EnumRoomPropery::NomeTavolo), bruno->player.DisplayName);
    EXPECT_EQ(RoomProperty<ListaGiocariInRoom>(listed.info.properties, EnumRoomPropery::PlayersInRoom)->P1, bruno.Id());
    EXPECT_EQ(listed.settings.Impostazioni.PlayFabIdAmico, bruno.Id());
}

TEST_F(WaitingRoom, AnExpelledPlayerCannotComeBackButAModeratorStays)
{
    players[2]->GetApp().core.player.Poteri.Espulsione = true;
    Seat(3);
    Window window(world, anna);
    // Three are seated and Anna gets no button for herself, so two remain; the moderator's seat
    // has one too, but clicking it must not remove him.
    EXPECT_EQ(window.FindAll("OnClickCkickOff").size(), 2);
    window.Click("OnClickCkickOff", 0);
    window.Click("OnClickCkickOff", 1);
    EXPECT_EQ(players[2]->SceneName(), "Salotto");
    // The table list is dereferenced next, and it exists only if Bruno has really landed there.
    ASSERT_EQ(bruno.SceneName(), "Tavoli");

    bruno.Scene<TableList>()->OnClickEntra(anna.Rooms().CurrentRoom().name);
    EXPECT_TRUE(bruno.Popup<Indesiderato>());
}

TEST_F(WaitingRoom, AnExpelledPlayerOfATwoPlayerTableGoesBackToItsList)
{
    SeatTwo(true);
    const QString table = anna.Rooms().CurrentRoom().name;
    Window window(world, anna);
    window.Click("OnClickCkickOff");
    // Two-player tables have a list scene of their own, so this is not the "Tavoli" that the
    // five-player tests expect.
    EXPECT_TRUE(world.RunUntilScene(bruno, "TavoliBriscola", 1));
    EXPECT_TRUE(bruno->dialogs.TavoliIndesiderato.contains(table));
    EXPECT_EQ(anna.Rooms().CurrentRoom().PlayerCount(), 1);
    EXPECT_EQ(anna.SceneName(), "Salotto");
}

TEST_F(WaitingRoom, ABlockedNewcomerIsSentAwayWhereTheModeSaysSo)
{
    // Each client carries its own copy of the configuration, so the flag is set on all of them,
    // and in each Classica mode.
    for (Client* player : players) {
        for (ModalitaModel& mode : (*player)->title.ListaVarianti[VarianteGioco::Classica].Modalita)
            mode.BlackList = true;
    }
    // The block belongs to Bruno, who is not the master, and expulsion is off; the third player's
    // departure therefore comes from the block, leaving 3 - 1 = 2.
    bruno->player.BlackLista[players[2]->Id()] = "Carla";
    Seat(3, false);
    EXPECT_EQ(players[2]->SceneName(), "Tavoli");
    EXPECT_EQ(anna.Rooms().CurrentRoom().PlayerCount(), 2);
}

TEST_F(WaitingRoom, ForgedOrdersAreIgnoredAndAnEmptyWaitEndsByItself)
{
    bruno->title.ListaVarianti[VarianteGioco::Classica].Modalita.front().BlackList = false;
    Seat(3, false);
    // With expulsion off there is no button to click, so the order is given directly to the
    // manager. The next line forges a match start from a player who is not the master.
    anna.Scene<SalottoManager>()->OnClickCkickOff(bruno.Rooms().LocalActor());
    players[2]->Rooms().RaiseEvent(MatchEvent::LoadMatch);
    world.Run(1);
    EXPECT_EQ(bruno.SceneName(), "Salotto");

    // The wait is given in seconds and one second has already passed, so this run goes beyond its
    // end while two seats are still empty.
    world.Run(bruno->title.DefaultServer.AttesaSalotto);
    EXPECT_EQ(bruno.SceneName(), "Tavoli");
}

TEST_F(WaitingRoom, ARejoinAfterTheSeatHasExpiredLeadsToTheMenu)
{
    Seat(2);
    World::RoomLink(bruno).Cut();
    // The configured time is in milliseconds; dividing by 1000.0 keeps the fraction, so 2500 would
    // give 2.5, and the extra second goes past the expiry.
    world.Run(bruno->title.DefaultServer.PlayerTTLSalotto / 1000.0 + 1);
    bruno.Popup<Riconnesione>()->OnckickRejoin();
    world.Run(1);
    ASSERT_TRUE(bruno.Popup<TimeOutManager>());
    bruno->navigator.Back();
    EXPECT_EQ(bruno.SceneName(), "Menu");
}

TEST_F(WaitingRoom, TheVariantScreenRetriesOnceASecondBehindOnePanel)
{
    World::RoomLink(anna).SetReachable(false);
    int attempts = 0;
    QObject::connect(&anna.Rooms(), &RoomClient::Disconnected, [&] { ++attempts; });
    anna->navigator.LoadScene("Varianti");
    anna.Scene<VarianteManager>()->OnClickVariante("Monte");
    // Attempts fall at about 0, 1, 2, 3 and 4 seconds, which makes five; stopping at 4.5 keeps the
    // count clear of the next one. The single popup shows that failures do not stack panels.
    world.Run(4.5);
    EXPECT_EQ(attempts, 5);
    EXPECT_EQ(anna->navigator.Popups().size(), 1);

    World::RoomLink(anna).SetReachable(true);
    EXPECT_TRUE(world.RunUntilScene(anna, "Tavoli", 2));
}

TEST_F(WaitingRoom, TheChatKeepsForbiddenLinesFromTheOthersAndReportsWithEvidence)
{
    anna->title.BadWords.Items = {"ab"};
    anna->title.ChatWords.Items = {{"Ciao", 2}};
    Seat(2);
    Window window(world, anna);
    // The second line matches the forbidden "ab" once case, comma and space are disregarded. Its
    // writer still sees it, but Bruno must not receive it.
    for (const char* line : {"<b>xqzt</b>", "a, B"}) {
        window.Type("inputMessage", line);
        window.Click("OnClickInvia");
    }
    window.Click("OnClickWord");
    window.Click("OnClickWord");
    // The configured word may be used twice, so its button is gone after the second click.
    EXPECT_FALSE(window.IsVisible("OnClickWord"));
    EXPECT_EQ(LinesOf(ChatOf(anna).ChatList(), anna.Id()), "<b>xqzt</b>;a, B;Ciao;Ciao");
    // Two typed lines and two ready-made words make four saved lines, the forbidden one included.
    EXPECT_EQ(anna.http.Sent("SaveChat.php").size(), 4);

    // A line under another's name is dropped.
    anna.Rooms().RaiseEvent(MatchEvent::ChatSalotto, {{"PLAYFABID", WriteJson(bruno.Id())}, {"MESSAGE", "falso"}});
    Window other(world, bruno);
    other.Click("OnClickLine");
    other.Click("OnClickConferma");
    // Of Anna's four lines the forbidden one is withheld, and the forged one is dropped, which
    // leaves three; the report below quotes the same three.
    EXPECT_EQ(ChatOf(bruno).ChatList().Chat.size(), 3);
    EXPECT_EQ(bruno.http.LastFields("AddSegnalazione.php")["CHAT"], "<b>xqzt</b>;Ciao;Ciao");
    EXPECT_THAT(bruno.toasts, testing::ElementsAre("SEGNALAZIONE INVIATA"));
}

TEST_F(WaitingRoom, ASeatIsReportedWithTheLinesItsPlayerWrote)
{
    Seat(2);
    Window window(world, anna);
    window.Type("inputMessage", "xqzt");
    window.Click("OnClickInvia");
    Window other(world, bruno);
    // The card must be opened first, because the report button is not made until the seat shows
    // it.
    bruno.Scene<SalottoManager>()->OnClickSeat(anna.Rooms().LocalActor());
    other.Click("OClickChat");
    other.Click("OnClickConferma");
    EXPECT_EQ(bruno.http.LastFields("AddSegnalazione.php")["CHAT"], "xqzt");
    EXPECT_THAT(bruno.toasts, testing::ElementsAre("SEGNALAZIONE INVIATA"));
}

TEST_F(WaitingRoom, ASuspendedPlayerCannotWrite)
{
    anna->player.Chat.Sospesa = true;
    Seat(2);
    Window window(world, anna);
    window.Screenshot("waiting-room-blocked-chat");
    EXPECT_FALSE(window.IsVisible("inputMessage"));
}

TEST_F(WaitingRoom, AnOldReportBarsTheChatOnlyInModesClosedToReportedPlayers)
{
    using enum ModalitaGioco;
    // A reported player may chat in Starter, is barred in Battle, and is let in there again by the
    // chat power.
    const struct {
        ModalitaGioco modalita;
        bool moderator;
        bool abilitata;
    } cases[] = {{Starter, false, true}, {Battle, false, false}, {Battle, true, true}};
    for (const auto& [modalita, moderator, abilitata] : cases) {
        SCOPED_TRACE(NameOf(modalita).toStdString() + (moderator ? " moderator" : ""));
        anna->player.Segnalazioni = {{.Id = 1, .DataSblocco = "2020-01-01"}};
        anna->player.Poteri.Attiva_Chat = moderator;
        SeatAt(world, {&anna}, TableOf(anna, VarianteGioco::Classica, 61, 8, modalita));
        EXPECT_EQ(ChatOf(anna).ChatAbilitata(), abilitata);
        // Leaves the table so that the next case is seated afresh with its own mode and powers.
        anna->navigator.LoadScene("Menu");
        world.Run(1);
    }
}

TEST_F(WaitingRoom, TheChatOfATwoPlayerTableHasItsOwnRules)
{
    anna->player.Chat.Sospesa = true;
    anna->player.Poteri.ConsentiBadWords = true;
    anna->title.BadWords.Items = {"ab"};
    SeatTwo();
    Window(world, anna).Screenshot("waiting-room-two-players");
    EXPECT_FALSE(ChatOf(anna).ChatAbilitata()) << "the waiting room's chat is the same for both games";

    QStringList received;
    QObject::connect(&bruno.Rooms(), &RoomClient::EventReceived,
                     [&](const RoomEvent& event) { received << Decode<QString>(event.payload, "MESSAGE").value(); });
    // A second chat manager, built without a scene, whose first callback turns actors 1 and 2 into
    // 0 and 1. It withholds "ab" although Anna has the power to use such words, and sends "ciao"
    // although her chat is suspended, unlike the waiting room's own chat above.
    ChatManager chat(anna.GetApp().lobby, {[](int actor) { return actor - 1; }, [](int, const QString&) {}});
    EXPECT_EQ(chat.Words()->rowCount(), 0);
    chat.OnClickInvia("ab");
    chat.OnClickInvia("ciao");
    world.Run(1);
    EXPECT_THAT(received, testing::ElementsAre("ciao"));
}

} // namespace
} // namespace zarn::test
