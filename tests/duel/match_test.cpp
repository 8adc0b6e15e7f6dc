/*
 * Plays duels between simulated clients and checks that both sides end with one outcome and that
 * the balances on the server agree with the counters on screen. A typical test starts a table,
 * provokes one situation such as a forfeit, a lifebuoy, a lost link or a forged event, lets the
 * world's clock run, and compares the balances with the fixture's opening ones. Two clicks with no
 * Run between them happen at one moment, which is how events are made to cross.
 */
#include "duel_fixture.h"
#include "lobby/connection/riconnesione.h"
#include "lobby/tables/table_list.h"

namespace zarn::test {
namespace {

struct DuelMatch : DuelFixture {
    // The button only opens a question, so the request goes out when that is confirmed. For a
    // client with the power to cancel a match, the same button asks for the cancel instead.
    static void RequestLifebuoy(const Client& client)
    {
        MatchOf(client).OnCLickSalvagente();
        Confirm(client);
    }

    // Returns without running the world, so the forfeit is still on its way; callers use this to
    // make it cross other events.
    static void Forfeit(const Client& client)
    {
        MatchOf(client).OnClickRinuncia();
        Confirm(client);
    }

    /// Nobody plays: the timers do it all, and the end screen is left alone.
    void PlayFirstLeg()
    {
        Start({.veloce = false});
        AwaitEndScreens();
    }
};

TEST_F(DuelMatch, ASingleDealTakesTheEntryAndIsSettledOnItsPoints)
{
    Start();
    world.Run(3);
    // The counters already show the entry, 110 gems and 100 chips, while the first player is still
    // to move.
    EXPECT_EQ(World::Counters(anna), (Amounts{opening.Gemme - 110, opening.Chips - 100, opening.Gettoni}));
    EXPECT_EQ(TavoloOf(anna).Turn(), Opponent(TavoloOf(anna).Deal()->Dealer()));
    LetBothPlay();
    AwaitEndScreens();
    EXPECT_EQ(*ResultOf(anna).Hero.Punti.Totali + *ResultOf(bruno).Hero.Punti.Totali, 120);
    ExpectSettledAsShown();
}

TEST_F(DuelMatch, TheTableKeepsItsTimes)
{
    Start();
    BriscolaTavolo& tavolo = TavoloOf(anna);
    // Of the 40 cards three have gone to each player: 40 - 6 = 34.
    EXPECT_EQ(tavolo.NumeroCarte(), 34);
    const auto now = [this] { return std::chrono::duration<double>(world.clock.Now()).count(); };

    // From each take to the turn that follows it.
    std::vector<double> afterTakes;
    std::optional<double> takenAt;
    QObject::connect(&tavolo, &BriscolaTavolo::trickTaken, [&] { takenAt = now(); });
    QObject::connect(&tavolo, &BriscolaTavolo::manoStarted, [&] {
        // Clearing takenAt here makes each take count once, and a trick that starts without one is
        // not measured.
        if (takenAt)
            afterTakes.push_back(now() - *std::exchange(takenAt, std::nullopt));
    });
    struct Turn {
        bool mine;
        std::size_t cards;
        double length;
    };
    std::vector<Turn> turns;
    QObject::connect(tavolo.TurnTimer(), &Countdown::changed, [&] {
        const Countdown& timer = *tavolo.TurnTimer();
        // The timer reports each change, and only at its start is the whole length still left.
        if (timer.Running() && timer.Remaining() == timer.Length())
            turns.push_back({tavolo.Turn() == Seat(0), tavolo.Deal()->Hand(*tavolo.Turn()).size(), timer.Length()});
    });
    int takeButtons = 0;
    for (const Client* client : players) {
        BriscolaTavolo& own = TavoloOf(*client);
        const Seat me = MatchOf(*client).MyId();
        QObject::connect(own.PrendiTimer(), &Countdown::changed, [&own, &takeButtons, me] {
            if (!own.PrendiTimer()->Running())
                return;
            ++takeButtons;
            EXPECT_EQ(own.Deal()->GiocatoreChePrende(), me) << "only the winner is asked to take";
            EXPECT_EQ(own.PrendiTimer()->Length(), 15);
        });
    }
    LetBothPlay();
    AwaitEndScreens();

    ASSERT_EQ(afterTakes.size(), 20U);
    // The 34 cards of the pile last for 17 draws of two, so the first 17 takes are followed by a
    // draw and a pause of 2 seconds, and the last three by 1 second.
    for (std::size_t mano = 0; mano < afterTakes.size(); ++mano)
        EXPECT_NEAR(afterTakes[mano], mano < 17 ? 2 : 1, 0.05) << "after trick " << mano + 1;
    EXPECT_EQ(turns.size(), 39U) << "all but the first, which had begun";
    const double turnTimer = anna->title.DefaultServer.TurnTimer;
    // Anna's own last card gets one second instead of the usual time; Bruno's last card is timed
    // on her client like the rest.
    for (const Turn& turn : turns)
        EXPECT_EQ(turn.length, turn.mine && turn.cards == 1 ? 1 : turnTimer) << turn.mine << " " << turn.cards;
    EXPECT_EQ(std::ranges::count_if(turns, [](const Turn& turn) { return turn.mine && turn.cards == 1; }), 1);
    // One for each trick, over both clients together.
    EXPECT_EQ(takeButtons, 20);
    EXPECT_EQ(tavolo.NumeroCarte(), 0);
}

TEST_F(DuelMatch, TwoLegsCostOneEntryAndCarryThePointsOver)
{
    PlayFirstLeg();
    const PuntiBriscola first = ResultOf(anna).Hero.Punti;
    EXPECT_FALSE(first.Totali);
    // No entry has been booked on the server by the end of the first leg.
    EXPECT_EQ(world.ServerBalances(anna), opening);

    anna.Popup<EndMatchBriscola>()->OnClickContinua();
    world.Run(30);
    ASSERT_TRUE(anna.Popup<EndMatchBriscola>()) << "one player alone restarts nothing";
    bruno.Popup<EndMatchBriscola>()->OnClickContinua();
    AwaitTrick(0);
    // Punti is indexed by seat and not from the viewer's side, so Anna's points are at seat 0 on
    // Bruno's client too.
    EXPECT_EQ(TavoloOf(bruno).Punti()[Seat(0)], first.Andata);

    LetBothPlay();
    AwaitEndScreens();
    EXPECT_EQ(ResultOf(anna).Hero.Punti.Andata, first.Andata);
    EXPECT_EQ(*ResultOf(anna).Hero.Punti.Totali + *ResultOf(bruno).Hero.Punti.Totali, 240);
    ExpectSettledAsShown();
}

TEST_F(DuelMatch, MatchAfterMatchTheCountersFollowTheServerAndADrawCostsNothing)
{
    for (Client* client : players) {
        // Enough for the worst run: 400 defeats cost 4,000 gems and 440,000 chips. The fixture's
        // opening balances no longer hold after this, so the test compares with its own reading.
        world.server.SetBalance(client->Id(), GemmeCode, 100'000);
        world.server.SetBalance(client->Id(), ChipsCode, 10'000'000);
        world.SignInAgain(*client);
        client->http.recording = false;
    }
    Start();
    LetBothPlay();
    for (int match = 0; match < 400; ++match) {
        const Amounts before = world.ServerBalances(anna);
        AwaitEndScreens();
        world.Run(3);
        for (const Client* client : players)
            ASSERT_EQ(World::Counters(*client), world.ServerBalances(*client)) << "match " << match;
        // Half of the 120 points each is the draw that the loop waits for. The test ends here, and
        // running out of matches is a failure.
        if (ResultOf(anna).Hero.Punti.Totali == 60) {
            EXPECT_EQ(world.ServerBalances(anna), before);
            Window window(world, anna);
            EXPECT_TRUE(window.Shows("Pareggio"));
            EXPECT_FALSE(window.Shows("+"));
            return window.Screenshot("duel-draw");
        }
        for (const Client* client : players)
            client->Popup<EndMatchBriscola>()->OnClickNuovaPartita();
        // Waits until the new deal is in play; otherwise the old end screens could satisfy the
        // next AwaitEndScreens at once.
        AwaitTrick(0);
    }
    FAIL() << "no match was drawn";
}

TEST_F(DuelMatch, AForfeitLosesBothLegsAndLeavingAtOnceCostsNothingMore)
{
    Start({.veloce = false});
    RequestLifebuoy(bruno);
    world.Run(0.1);
    Forfeit(bruno);
    EXPECT_FALSE(MatchOf(bruno).MayForfeit());
    Await([&] { return bruno.Popup<EndMatchBriscola>() != nullptr; });
    // A forfeit gives the winner the full 120 points of both legs, though only the first was
    // begun.
    EXPECT_EQ(ResultOf(bruno).Avversario.Punti, (PuntiBriscola{120, 120, 240}));
    bruno.Popup<EndMatchBriscola>()->OnClickEsci();
    Confirm(bruno);
    Reach(world, anna, "TavoliBriscola");
    ExpectMoved(anna, Won);
    ExpectMoved(bruno, Lost);
}

TEST_F(DuelMatch, AForfeitThatCrossesAnotherOrTheLastTakeHasOneOutcome)
{
    Start();
    Forfeit(anna);
    Forfeit(bruno);
    AwaitEndScreens();
    EXPECT_TRUE(ResultOf(anna).Rinuncia && ResultOf(bruno).Rinuncia);
    EXPECT_NE(ResultOf(anna).Esito, ResultOf(bruno).Esito);
    ExpectSettledAsShown();

    // Whoever has the last trick takes it as the other forfeits.
    const std::vector<Client*> others = AddPlayers(world, 2);
    StartBriscola(world, *others[0], *others[1]);
    std::optional<BriscolaPlayer> first{std::in_place, *others[0], 3};
    std::optional<BriscolaPlayer> second{std::in_place, *others[1], 4};
    // Trick 19 is the last of 20, counted from zero. The automatic players stop here, so the
    // timers play the last cards and the take is left to the test.
    Await([&] { return TavoloOf(*others[0]).ManoAttuale() == 19; });
    first.reset();
    second.reset();
    const auto taker = [&] {
        return std::ranges::find_if(others,
                                    [](const Client* client) { return TavoloOf(*client).PrendiTimer()->Running(); });
    };
    Await([&] { return taker() != others.end(); });
    Client& winner = **taker();
    Client& loser = &winner == others[0] ? *others[1] : *others[0];
    TavoloOf(winner).OnClickPrendi();
    Forfeit(loser);
    Await([&] { return winner.Popup<EndMatchBriscola>() && loser.Popup<EndMatchBriscola>(); });
    const RisultatoBriscola& won = ResultOf(winner);
    const RisultatoBriscola& lost = ResultOf(loser);
    // Either order of arrival is allowed, so the test does not say which result stands, only that
    // both clients have the same one.
    EXPECT_EQ(won.Rinuncia, lost.Rinuncia);
    EXPECT_EQ(won.Hero.Punti, lost.Avversario.Punti);
    EXPECT_EQ(won.Avversario.Punti, lost.Hero.Punti);
    world.Run(3);
    for (const Client* client : others)
        EXPECT_EQ(World::Counters(*client), world.ServerBalances(*client));
}

TEST_F(DuelMatch, APlayerWhoLeavesBeforeHisForfeitHasComeBackHasLostAllTheSame)
{
    Start();
    Forfeit(bruno);
    // Leaves the scene directly, with no Run since the forfeit, so the answer to it finds him
    // gone.
    bruno->navigator.LoadScene("Menu");
    Await([&] { return anna.Popup<EndMatchBriscola>() != nullptr; });
    EXPECT_TRUE(ResultOf(anna).Rinuncia);
    ExpectMoved(anna, Won);
    ExpectMoved(bruno, Lost);
}

TEST_F(DuelMatch, AForfeitThatCrossesACancellationHasOneOutcome)
{
    Start({.veloce = false});
    RequestLifebuoy(anna);
    world.Run(3);
    RequestLifebuoy(bruno);
    Forfeit(anna);
    world.Run(3);
    // Bruno's lifebuoy completes the pair while Anna's forfeit is under way. Which comes first is
    // left open: a refund or a lost match will do, as long as both clients show the same.
    const bool refunded = anna.Popup<BriscolaRimborsoManager>() != nullptr;
    EXPECT_EQ(bruno.Popup<BriscolaRimborsoManager>() != nullptr, refunded);
    EXPECT_EQ(anna.Popup<EndMatchBriscola>() != nullptr, !refunded);
    EXPECT_EQ(bruno.Popup<EndMatchBriscola>() != nullptr, !refunded);
    ExpectMoved(anna, refunded ? Nothing : Lost);
    ExpectMoved(bruno, refunded ? Nothing : Won);
}

TEST_F(DuelMatch, OfTwoWhoForfeitAtOnceTheFirstInOrderLosesOnBothClients)
{
    Start();
    world.Run(3);
    Forfeit(anna);
    Forfeit(bruno);
    AwaitEndScreens();
    EXPECT_EQ(ResultOf(anna).Esito, EsitoBriscola::Sconfitta);
    EXPECT_EQ(ResultOf(bruno).Esito, EsitoBriscola::Vittoria);
    world.Run(3);
    ExpectMoved(anna, Lost);
    ExpectMoved(bruno, Won);
}

TEST_F(DuelMatch, NothingThatFollowsAResultSettlesItAgain)
{
    Start();
    Forfeit(bruno);
    AwaitEndScreens();
    Forge(bruno, eventi::Forfait{1});
    Forge(anna, eventi::Forfait{0});
    world.Run(60);
    EXPECT_TRUE(ResultOf(anna).Rinuncia);
    EXPECT_EQ(TavoloOf(anna).Deal()->Trick().size(), 0) << "the timers have stopped";
    ExpectMoved(anna, Won);
    ExpectMoved(bruno, Lost);
}

TEST_F(DuelMatch, TwoStandingLifebuoysCancelTheMatchAndTheTableCanStartAgain)
{
    Start();
    RequestLifebuoy(anna);
    // Withdrawn, so Bruno's later request stands alone and cancels nothing.
    MatchOf(anna).OnSendAnnullaSalvagente();
    world.Run(3);
    RequestLifebuoy(bruno);
    world.Run(3);
    EXPECT_FALSE(anna.Popup<BriscolaRimborsoManager>());

    RequestLifebuoy(anna);
    // The withdrawn request still counts, which makes this the second of three.
    EXPECT_EQ(anna.dialogs.back(), "Salvagente 2/3: Richiedi Salvagente?");
    ExpectMoved(anna, Nothing);
    ExpectMoved(bruno, Nothing);
    Window(world, anna).Screenshot("duel-refund");
    Reach(world, anna, "Salotto");
    Reach(world, bruno, "Briscola");
    AwaitTrick(0);
}

TEST_F(DuelMatch, TheThirdLifebuoyCannotBeWithdrawn)
{
    Start();
    for (int request = 0; request < 3; ++request) {
        // The withdrawal comes first in the loop, so the third request is still standing when it
        // ends.
        MatchOf(anna).OnSendAnnullaSalvagente();
        RequestLifebuoy(anna);
    }
    EXPECT_FALSE(MatchOf(anna).MayWithdrawSalvagente());
    EXPECT_FALSE(MatchOf(anna).MayRequestSalvagente());
}

TEST_F(DuelMatch, AModeratorIsObeyed)
{
    Empower(bruno, {.Banna_Giocatore = true, .Annulla_Partita = true});
    Start();
    RequestLifebuoy(bruno);
    EXPECT_EQ(bruno.dialogs.back(), "Confermi: Annulla La Partita?");
    ExpectMoved(anna, Nothing);
    ExpectMoved(bruno, Nothing);
    Forge(bruno, eventi::BannaGiocatore{0});
    EXPECT_TRUE(anna->player.Profilo.Bannato);
}

TEST_F(DuelMatch, EventsThatBreakTheRulesAreDropped)
{
    Start();
    // A reference into the live table, so it follows the play. The trick number and points are
    // copied below, because the forged events need the values of this moment.
    const BriscolaDeal& deal = *TavoloOf(anna).Deal();
    // The first trick that Bruno wins, before he has taken it.
    Await([&] { return TavoloOf(bruno).PrendiTimer()->Running(); });
    world.Run(1);
    int applied = 0;
    QObject::connect(&MatchOf(anna), &BriscolaMatchManager::applied, [&applied] { ++applied; });
    const int mano = deal.ManoAttuale();
    const int punti = deal.PuntiMano();

    // Ten forgeries at 1.1 seconds each and the second before them take about 12 seconds, inside
    // the 15 of Bruno's take timer, so no take of his own comes between them.
    Forge(bruno, eventi::RaccogliCarte{1, mano, punti + 1});
    Forge(bruno, eventi::RaccogliCarte{0, mano, punti});
    Forge(bruno, eventi::RaccogliCarte{1, mano + 1, punti});
    Forge(bruno, eventi::TiraCarta{mano, 1, int(deal.Hand(Seat(1)).front())});
    Forge(bruno, eventi::Forfait{0});
    Forge(bruno, eventi::ConfermaSalvagente{7});
    Forge(bruno, eventi::AnnullaPartita{});
    Forge(bruno, eventi::BannaGiocatore{0});
    Forge(bruno, eventi::MessaggioPrivato{0, "Ciao", "Staff"});
    Forge(bruno, eventi::StartVariante{});
    EXPECT_EQ(applied, 0);

    // The same take with the right seat, trick and points goes through, so the earlier ones failed
    // on their content and not on their numbering.
    Forge(bruno, eventi::RaccogliCarte{1, mano, punti});
    world.Run(1);
    Forge(bruno, eventi::TiraCarta{mano + 1, 1, 40});
    // A card from Anna's hand, played in Bruno's name.
    Forge(bruno, eventi::TiraCarta{mano + 1, 1, int(deal.Hand(Seat(0)).front())});
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(deal.ManoAttuale(), mano + 1);
}

TEST_F(DuelMatch, EventsWithNoEffectHereStillHoldTheOrderForTheirPause)
{
    Start();
    const std::optional<Seat> turn = TavoloOf(anna).Turn();
    std::vector<std::pair<int, double>> applied;
    QObject::connect(&MatchOf(anna), &BriscolaMatchManager::applied, [&](const RoomEvent& event) {
        applied.emplace_back(event.code, std::chrono::duration<double>(world.clock.Now()).count());
    });
    // All at one moment, each under every number from the highest down, so that each is taken in turn.
    const auto raise = [&](const auto& event) {
        json::object payload = WriteJson(event).as_object();
        // Unlike Forge, this does not run the world between events, so all four wait in the queue
        // together.
        for (int count = 255; count >= 0; --count) {
            payload[EventCountKey] = count;
            bruno.Rooms().RaiseEvent(std::decay_t<decltype(event)>::Code, payload, Receivers::Others,
                                     Caching::AddToRoomCache);
        }
    };
    raise(eventi::NextPlayer{0});
    raise(eventi::GiocatorePronto{});
    raise(eventi::NextPlayer{1});
    raise(eventi::GiocatorePronto{});
    world.Run(6);

    ASSERT_EQ(applied.size(), 4U);
    // Each pair is an event code and the seconds until the next event is applied; the fourth event
    // has no successor, so its pause goes unmeasured. The gaps add up to 4 seconds, within the 6
    // just run.
    const std::vector<std::pair<int, double>> expected{{25, 2}, {11, 0}, {25, 2}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(applied[i].first, expected[i].first) << i;
        EXPECT_NEAR(applied[i + 1].second - applied[i].second, expected[i].second, 0.1) << i;
    }
    EXPECT_EQ(TavoloOf(anna).Turn(), turn) << "nobody moves a turn but by playing";
}

TEST_F(DuelMatch, APlayerWhoRejoinsInTimePlaysOn)
{
    Start();
    LetBothPlay();
    // The rounds wait for tricks 2, 5, 8, 11, 14 and 17, so the two players drop out in turn, and
    // the growing delay of 0.8 to 6.8 seconds moves the cut to other moments of play.
    for (int mano = 2; mano < 18; mano += 3) {
        Await([&] { return TavoloOf(anna).ManoAttuale() >= mano; });
        world.Run(0.4 * mano);
        Client& dropped = *players[mano % 2];
        World::RoomLink(dropped).Cut();
        // Short of the time after which the seat is lost, which the next test puts between 9 and
        // 11 seconds.
        world.Run(8);
        dropped.Popup<Riconnesione>()->OnckickRejoin();
        world.Run(1);
    }
    AwaitEndScreens();
    ExpectSettledAsShown();
}

TEST_F(DuelMatch, AMasterWhoStaysAwayLosesHisDeposit)
{
    Start();
    World::RoomLink(anna).Cut();
    world.Run(9);
    EXPECT_FALSE(bruno.Popup<AbbandonoBriscolaManager>());
    world.Run(2);
    Window(world, bruno).Screenshot("duel-abandonment");
    ExpectMoved(bruno, WonByAbandonment);
    EXPECT_EQ(world.ServerBalances(anna).Gemme, opening.Gemme - 110);
    Reach(world, bruno, "TavoliBriscola");

    anna.Popup<Riconnesione>()->OnckickRejoin();
    world.Run(2);
    EXPECT_TRUE(anna.Popup<TimeOutManager>());
}

TEST_F(DuelMatch, APlayerWhoLosesHisSeatAfterAForfeitEndsWithTheServersBalances)
{
    Start();
    // The forfeit does not get through before the seat is lost, so whether it counts is for others to settle.
    World::RoomLink(anna).Cut();
    Forfeit(anna);
    world.Run(11);
    anna.Popup<Riconnesione>()->OnckickRejoin();
    world.Run(2);
    ASSERT_TRUE(anna.Popup<TimeOutManager>());
    world.Run(CloudManager::LeaveAskSeconds + 3);
    // Bruno charged the abandonment, and nothing more is taken.
    ExpectMoved(anna, {-110, 0});
    anna.Popup<TimeOutManager>()->OnClickClose();
    ExpectMoved(anna, {-110, 0});
}

TEST_F(DuelMatch, LeavingAfterTheFirstLegIsAnAbandonment)
{
    PlayFirstLeg();
    Window(world, anna).Screenshot("duel-first-leg");
    bruno.Popup<EndMatchBriscola>()->OnClickEsci();
    Confirm(bruno);
    // A second leg was still to come, so the entry is at stake between the two and the leaver
    // loses it.
    ExpectMoved(anna, WonByAbandonment);
    EXPECT_TRUE(anna.Popup<AbbandonoBriscolaManager>());
    ExpectMoved(bruno, {-110, 0});
}

TEST_F(DuelMatch, ALeaverEndsWithTheServersBalancesHoweverLateTheOpponentHearsOfIt)
{
    PlayFirstLeg();
    // Anna's slow link brings her the departure, and so her charge of it, long after Bruno has gone.
    World::RoomLink(anna).SetDelay(ToDuration(7));
    bruno.Popup<EndMatchBriscola>()->OnClickEsci();
    Confirm(bruno);
    // Longer than the 7 seconds of delay, so Anna learns of the departure within this run, and
    // Bruno's counters must still catch up with her charge.
    world.Run(10);
    World::RoomLink(anna).SetDelay(MemoryRoomConnector::UsualDelay);
    world.Run(10);
    ExpectMoved(bruno, {-110, 0});
    ExpectMoved(anna, WonByAbandonment);
}

TEST_F(DuelMatch, LeavingDuringTheSecondDealGivesTheEntryBackAndFreesTheSeat)
{
    PlayFirstLeg();
    for (const Client* client : players)
        client->Popup<EndMatchBriscola>()->OnClickContinua();
    // Long enough to begin the second deal but not to reach its fee step. Leaving here suspends
    // the match and returns the entry, unlike leaving a moment earlier, between the legs.
    world.Run(1);
    ASSERT_EQ(MatchOf(bruno).Match().GetPhase(), BriscolaMatch::Phase::Dealing);
    bruno.Scene<BriscolaMatchManager>()->Back();
    EXPECT_EQ(bruno.dialogs.back(), "USCITA: Confermi Uscita dal Tavolo?");
    Confirm(bruno);
    Reach(world, bruno, "TavoliBriscola");
    Reach(world, anna, "Salotto");
    ExpectMoved(anna, Nothing);
    ExpectMoved(bruno, Nothing);

    // The table is found by the room name that Anna's client holds; Bruno can sit there again only
    // if his old seat was freed.
    bruno.Scene<TableList>()->OnClickEntra(anna.Rooms().CurrentRoom().name);
    world.Run(2);
    EXPECT_EQ(bruno.SceneName(), "Salotto");
}

} // namespace
} // namespace zarn::test
