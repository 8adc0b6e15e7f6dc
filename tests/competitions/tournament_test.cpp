/*
 * Checks the single-player tournament from the schedule to the table: when a variant is open, how
 * a used-up session of ten games is bought again, who may sit together and what the boards show.
 * Sessions are written straight into the server's database, and the client meets them through its
 * normal requests. The re-entry tests break either the payment or the reset that follows it, then
 * compare the games shown with the server's balance to prove that one session costs one payment.
 */
#include "community/tournament/matchmaking.h"
#include "community/tournament/rientra_manager.h"
#include "community/tournament/variante_torneo_manager.h"
#include "rankings.h"
#include "support/client/seating.h"
#include "support/client/tournaments.h"
#include "support/window/window.h"

namespace zarn::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct TournamentScreen : testing::Test {
    void HasPlayed(int games, int points)
    {
        // The row belongs to the day on the world's clock, so the clock must be set before this is
        // called. REPLACE lets a later call for the same day overwrite the earlier one, as the
        // cases for 10 June do with 10 and then 9 games.
        world.server.Get().db.Run("REPLACE INTO tournament_sessions VALUES (?, 'Monte', ?, ?, 0, ?)", anna.Id(),
                                  server::DayNumber(world.clock.WallClock().date()), games, points);
    }

    /// Pays the second variant's re-entry while the reset of its session fails.
    void PayReentryThatIsNotReset(Window& window)
    {
        window.Click("OnClickTorneo");
        window.Click("OnClik", 1);
        // Only the reset fails, so the payment goes through and leaves a re-entry that is paid for
        // but not yet used. Healing straight after the click lets later attempts succeed.
        anna.http.Fail("AzzeraStatistica.php");
        window.Click("OnClickRientra");
        anna.http.Heal();
    }

    void Search(Client& client, VarianteGioco variante = VarianteGioco::Monte)
    {
        // It takes two presses to get from the menu to a search. A refusal still shows its toast
        // once, because only one of the two reaches the checks.
        for (int press = 0; press < 2; ++press) {
            StepTowardsTournament(client.GetApp(), variante, ModalitaGioco::Torneo);
            world.Run(1);
        }
    }

    World world;
    std::vector<Client*> players = AddPlayers(world, 5);
    Client& anna = *players[0];
    Client& bruno = *players[1];
};

TEST_F(TournamentScreen, TheScheduleComesBeforeTheSessionAndTheFee)
{
    // Each row passes the checks before the one it names. 30 June 2026 is a Tuesday, an allowed
    // day, but its week runs into July; 11 June is a Thursday, which is not in {2, 3}; 10 June is
    // a Wednesday, but 8 is before 09:00. That third row also has a used-up session, and the
    // schedule is still what gets reported. The last two rows differ by one chip, 999 against
    // 1000.
    const struct {
        QDate day;
        int hour;
        int played;
        int chips;
        const char* toast;
    } cases[]{{{2026, 6, 30}, 12, 0, 1000, "TORNEO NON DISPONIBILE, SETTIMANA NON INTERA"},
              {{2026, 6, 11}, 12, 0, 1000, "TORNEO NON DISPONIBILE, VERIFICA GIORNI"},
              {{2026, 6, 10}, 8, 10, 1000, "TORNEO NON DISPONIBILE, VERIFICA ORARI"},
              {{2026, 6, 10}, 12, 9, 999, "CHIPS INSUFFICIENTI"},
              {{2026, 6, 10}, 12, 9, 1000, ""}};
    anna->title.Torneo.Monte.Days = {2, 3};
    anna->title.Torneo.Monte.StartTime = "09:00";
    for (const auto& [day, hour, played, chips, toast] : cases) {
        // Toasts and scene are reset for each case, as the toasts are compared as a whole. Only
        // the last case opens matchmaking, so no other case starts from inside a search.
        anna.toasts.clear();
        anna->navigator.LoadScene("Menu");
        world.clock.SetWallClock({day, QTime(hour, 0), Qt::UTC});
        HasPlayed(played, 0);
        anna->currencies.Chips.SetValue(chips);
        Search(anna);
        EXPECT_EQ(anna.toasts.join(';'), toast);
        EXPECT_EQ(anna.Popup<Matchmaking>() != nullptr, anna.toasts.isEmpty()) << toast;
    }
}

TEST_F(TournamentScreen, AClosedVariantSaysWhenItOpens)
{
    anna->title.Torneo.Monte.StartTime = "09:00";
    world.clock.SetWallClock({{2026, 6, 30}, QTime(12, 0), Qt::UTC});
    Window window(world, anna);
    window.Click("OnClickTorneo");
    EXPECT_EQ(window.Text("OnClik", 1), "Chiuso");
    const auto hours = [&] {
        QStringList texts;
        for (int card = 0; card < 4; ++card)
            texts.append(window.Text("Orario", card));
        return texts;
    };
    // The week of 30 June ends on 5 July, so every variant waits for Monday the 6th. The hour is
    // added only for Monte, which starts at 09:00 and not at midnight.
    const QString midnight = "Riapre lunedì 6 luglio";
    EXPECT_THAT(hours(), UnorderedElementsAre(midnight, midnight, midnight, "Riapre lunedì 6 luglio alle 09:00"));
    window.Screenshot("tournament-closed");
    window.Click("OnClik", 1);
    EXPECT_EQ(anna.toasts.join(';'), "TORNEO NON DISPONIBILE, SETTIMANA NON INTERA");

    window.PressEscape();
    // An hour before Monte opens on an allowed day, the card says today instead of naming a date,
    // and the other three are already open.
    world.clock.SetWallClock({{2026, 6, 10}, QTime(8, 0), Qt::UTC});
    window.Click("OnClickTorneo");
    const QString open = "dalle 00:00 alle 23:59:59";
    EXPECT_THAT(hours(), UnorderedElementsAre(open, open, open, "Riapre oggi alle 09:00"));
    EXPECT_EQ(window.Text("OnClik", 0), "1.000 · Gioca");
}

TEST_F(TournamentScreen, AUsedUpSessionIsBoughtAgain)
{
    HasPlayed(10, 1234);
    world.server.Get().db.Run("INSERT INTO tournament_pools VALUES ('Monte', ?, 123456000)",
                              server::DayNumber(world.clock.WallClock().date()));
    anna->title.Torneo.Classica.Days = {6, 0};
    Window window(world, anna);
    window.Screenshot("menu-tournaments");
    // Holds the statistics back for two seconds to show that no game can be started before the
    // session is known.
    anna.http.Delay("GetStatistica.php", 2);
    window.Click("OnClickTorneo");
    EXPECT_FALSE(window.IsEnabled("OnClik"));
    world.Run(2);
    anna.http.Heal();
    EXPECT_EQ(window.Text("Partite", 1), "10/10");
    EXPECT_EQ(window.Text("PuntiTorneo", 1), "1.234");
    EXPECT_TRUE(window.Shows("123.456.000"));
    window.Screenshot("tournament");

    window.Click("OnClik", 1);
    window.Screenshot("tournament-reentry");
    // The first attempt fails at the payment and must cost nothing: after the second one the
    // balance is 9900, a single re-entry of 100.
    anna.http.Fail("RIENTRA_TORNEO_4104");
    window.Click("OnClickRientra");
    anna.http.Heal();

    // Closing the popup before the answer does not lose what was paid for.
    anna.http.Delay("RIENTRA_TORNEO_4104", 2);
    window.Click("OnClickRientra");
    EXPECT_FALSE(window.IsEnabled("OnClickRientra"));
    // Closes the popup while the payment is still under way. The session must nevertheless be
    // reset when the answer comes, which the 0/10 below confirms.
    window.PressEscape();
    world.Run(3);
    EXPECT_EQ(window.Text("Partite", 1), "0/10");
    EXPECT_EQ(world.ServerBalances(anna).Gemme, 9900);

    window.PressEscape();
    // Without statistics the screen offers no play button at all, rather than cards with old
    // numbers.
    anna.http.Fail("GetStatistica.php");
    window.Click("OnClickTorneo");
    EXPECT_FALSE(window.IsVisible("OnClik"));
    window.Screenshot("tournament-empty");
}

TEST_F(TournamentScreen, AReentryIsPaidOnceThoughItsSessionWasNotResetAtFirst)
{
    HasPlayed(10, 1234);
    Window window(world, anna);
    PayReentryThatIsNotReset(window);
    EXPECT_EQ(window.Text("Partite", 1), "10/10");
    EXPECT_EQ(world.ServerBalances(anna).Gemme, 9900);

    // Goes through the popup again from the start. The earlier payment is used for this reset, so
    // both the server's balance and the local counter stay at 9900.
    window.PressEscape();
    window.Click("OnClik", 1);
    window.Click("OnClickRientra");
    world.Run(3);
    EXPECT_EQ(window.Text("Partite", 1), "0/10");
    EXPECT_EQ(world.ServerBalances(anna).Gemme, 9900);
    EXPECT_EQ(World::Counters(anna).Gemme, 9900);
}

TEST_F(TournamentScreen, AReentryWhoseReplyWasLostIsNotPaidAgain)
{
    HasPlayed(10, 1234);
    Window window(world, anna);
    window.Click("OnClickTorneo");
    window.Click("OnClik", 1);
    // The server takes the 100 but the client never hears of it, so the games still read 10/10
    // while the balance is already 9900. The second press has to find that payment instead of
    // making another.
    anna.http.LoseReply("RIENTRA_TORNEO_4104");
    window.Click("OnClickRientra");
    world.Run(3);
    anna.http.Heal();
    EXPECT_EQ(window.Text("Partite", 1), "10/10");
    EXPECT_EQ(world.ServerBalances(anna).Gemme, 9900);

    window.Click("OnClickRientra");
    world.Run(3);
    EXPECT_EQ(window.Text("Partite", 1), "0/10");
    EXPECT_EQ(world.ServerBalances(anna).Gemme, 9900);
    EXPECT_EQ(World::Counters(anna).Gemme, 9900);
}

TEST_F(TournamentScreen, AReentryWhoseSessionOpenedUnseenLeavesNoCreditOnTheDevice)
{
    HasPlayed(10, 1234);
    Window window(world, anna);
    window.Click("OnClickTorneo");
    window.Click("OnClik", 1);
    // Here the payment is known and the reset has happened on the server, but its reply is lost,
    // so the client may still believe that it has a re-entry to use.
    anna.http.LoseReply("AzzeraStatistica.php");
    window.Click("OnClickRientra");
    world.Run(3);
    anna.http.Heal();
    EXPECT_EQ(world.ServerBalances(anna).Gemme, 9900);

    // Pressed again, the session that the lost reply opened shows, and nothing is paid.
    window.Click("OnClickRientra");
    world.Run(3);
    EXPECT_EQ(window.Text("Partite", 1), "0/10");
    EXPECT_EQ(world.ServerBalances(anna).Gemme, 9900);

    // Once that session is used up, the next one is paid for and opens.
    HasPlayed(10, 500);
    window.PressEscape();
    world.Run(1);
    window.Click("OnClickTorneo");
    window.Click("OnClik", 1);
    window.Click("OnClickRientra");
    world.Run(3);
    EXPECT_EQ(window.Text("Partite", 1), "0/10");
    // 9900 - 100: the new session was paid for. A credit left over from the first re-entry would
    // have opened it for nothing and kept the balance at 9900.
    EXPECT_EQ(world.ServerBalances(anna).Gemme, 9800);
    EXPECT_EQ(World::Counters(anna).Gemme, 9800);
}

TEST_F(TournamentScreen, AReentryPaidBeforeARestartOpensItsSessionWithNoNewPayment)
{
    HasPlayed(10, 1234);
    {
        // The inner scope destroys this window before the client signs in again; the second window
        // is built on the new session.
        Window window(world, anna);
        PayReentryThatIsNotReset(window);
    }
    // What was paid has to outlive the sign-in, so it cannot be kept in the client's memory alone.
    world.SignInAgain(anna);
    Window window(world, anna);
    window.Click("OnClickTorneo");
    window.Click("OnClik", 1);
    window.Click("OnClickRientra");
    world.Run(3);
    EXPECT_EQ(window.Text("Partite", 1), "0/10");
    EXPECT_EQ(world.ServerBalances(anna).Gemme, 9900);
    EXPECT_EQ(World::Counters(anna).Gemme, 9900);
}

TEST_F(TournamentScreen, TheBoardHasPrizesOnEveryTabButTheDays)
{
    const QStringList ranking = AddRivals(world, 2) << anna.Id();
    // Three places that fall by 17 give 20, 3 and -14, so the board must also show scores below
    // zero.
    Rank(world, "PUNTI_TORNEO_Monte_Daily", ranking, 20, 17);
    Rank(world, "PUNTI_TORNEO_Monte_Season", ranking, 1500, 100);
    anna->title.Torneo.Monte.PrizeItemsStagione[0].Regalo = "Un mazzo da collezione";
    anna->title.Torneo.Monte.PrizeItemsStagione[0].GoldenPass = true;
    Window window(world, anna);
    window.Click("OnClickTorneo");
    window.Click("OnClickClassifica", 1);
    EXPECT_THAT(Column(anna, &BoardRow::Punti), ElementsAre(20, 3, -14));
    EXPECT_FALSE(window.IsVisible("MedagliaOro"));
    window.Click("OnClickTab3");
    EXPECT_TRUE(window.Shows("1.500.000"));
    EXPECT_TRUE(window.Shows("Un mazzo da collezione"));
    window.Screenshot("tournament-board");
}

TEST_F(TournamentScreen, EachVariantHasItsOwnTable)
{
    // In the order StartAsta, Mani, CarteInGioco, CarteDaDividere, one row per variant. The cards
    // dealt are the hands times five players: 7 * 5 = 35 and 8 * 5 = 40. The second row has 40 in
    // play and deals 35, which leaves five over.
    const std::array<std::array<int, 4>, 4> expected{
        {{81, 7, 35, 35}, {91, 7, 40, 35}, {71, 8, 40, 40}, {61, 8, 40, 40}}};
    for (const VarianteGioco variante : FivePlayerVariants) {
        // The variant's number picks both the client and the expected row, so a further variant
        // needs an entry in each. Every client finds itself alone, 1/5, because variants do not
        // share a table.
        Client& client = *players[int(variante)];
        Search(client, variante);
        const ZarnRoomProperty table = SettingsOf(client.Rooms().CurrentRoom().properties);
        const OpzioniTavoloModel& options = table.Impostazioni;
        EXPECT_EQ((std::array{options.StartAsta, options.Mani, options.CarteInGioco, options.CarteDaDividere}),
                  expected[int(variante)]);
        EXPECT_EQ(table.TipoTavolo, EnumSessione::Torneo);
        EXPECT_EQ(client.Popup<Matchmaking>()->Giocatori(), "1/5");
    }
}

TEST_F(TournamentScreen, BlockedPlayersAreKeptApart)
{
    // Only Anna blocks Bruno, but he is kept from her table too, and without a toast that would
    // tell him why.
    anna->player.BlackLista[bruno.Id()] = "Bruno";
    Search(anna);
    Search(bruno);
    EXPECT_FALSE(bruno.Popup<Matchmaking>());
    EXPECT_THAT(bruno.toasts, IsEmpty());
    Search(*players[2]);
    Search(*players[3]);
    {
        Window window(world, anna);
        EXPECT_EQ(window.Text("Giocatori"), "3/5");
        window.Screenshot("matchmaking");
        window.Click("Back");
        EXPECT_FALSE(anna.Rooms().IsConnected());
    }

    // Now the other way round: Bruno takes the place that Anna left beside the other two. She is
    // turned away with a message, and his table stays at 3/5.
    Search(bruno);
    Search(anna);
    EXPECT_TRUE(anna.toasts.contains("UN GIOCATORE AL TAVOLO É PRESENTE NELLA TUA BLACK LIST"));
    EXPECT_EQ(bruno.Popup<Matchmaking>()->Giocatori(), "3/5");
}

TEST_F(TournamentScreen, ATableThatCannotBeCreatedEndsTheWait)
{
    anna->selection.Variante = VarianteGioco::Monte;
    anna->navigator.Open<RandomRoomManager>();
    // The failure has to arrive while the client is joining. No time runs between the signal and
    // the checks, so the handler must disconnect, close the popup and show the toast at once.
    ASSERT_TRUE(world.RunUntil([&] { return anna.Rooms().State() == ClientState::Joining; }));
    // The service refuses no table that this client can ask for.
    emit anna.Rooms().JoinRandomFailed(JoinFailure::InvalidOptions);
    EXPECT_FALSE(anna.Rooms().IsConnected());
    EXPECT_FALSE(anna.Popup<Matchmaking>());
    EXPECT_THAT(anna.toasts, ElementsAre("NON POSSIBILE"));
}

} // namespace
} // namespace zarn::test
