// The server's record of two-player matches, and false claims about their money made with real tickets.

#include "duel_fixture.h"
#include "lobby/connection/riconnesione.h"

#include "server/services.h"
#include <QTemporaryDir>

namespace zarn::test {
namespace {

using server::GameEnding;
using server::SeatOutcome;

struct Forgery {
    const char* what;
    const Client* caller;
    QString function;
    json::object argument;
    TableContext table;
};

struct DuelReferee : DuelFixture {
    HttpResponse CallAs(const Client& caller, const QString& function, json::object argument, TableContext context)
    {
        return world.CallAs(caller, function, std::move(argument), std::move(context));
    }

    std::vector<Amounts> Balances() { return world.EveryServerBalance(); }

    /// Each is refused with a 4xx, or answered as a repeat, and moves nobody's balance.
    void ExpectNothingMoves(const std::vector<Forgery>& forgeries, bool refused = true)
    {
        for (const Forgery& forgery : forgeries) {
            SCOPED_TRACE(forgery.what);
            const std::vector<Amounts> before = Balances();
            const HttpResponse response = CallAs(*forgery.caller, forgery.function, forgery.argument, forgery.table);
            if (refused) {
                EXPECT_GE(response.status, 400);
                EXPECT_LT(response.status, 500);
            } else {
                EXPECT_TRUE(response.Ok());
            }
            EXPECT_EQ(Balances(), before);
        }
    }

    std::vector<server::GameRecord> Matches() { return world.server.Get().ledger->GamesOf(anna.Id(), table); }

    TableContext Context(int idMatch = 0) const { return {"Briscola", "Starter", table, idMatch}; }

    json::object Charge(const Client& leaver) const
    {
        return {{"Player_PlayFabId", WriteJson(leaver.Id())}, {"Gemme", 110}};
    }

    /// Every event that a client applied, by code, in order.
    void Follow(const Client& client)
    {
        QObject::connect(&MatchOf(client), &BriscolaMatchManager::applied,
                         [this](const RoomEvent& event) { applied.push_back(event.code); });
    }

    /// A match of two legs up to Anna's end screen of the first, with Anna no longer playing.
    void PlayTheFirstLeg()
    {
        Start({.veloce = false});
        table = anna.Rooms().CurrentRoom().name;
        LetBothPlay();
        Await([&] { return anna.Popup<EndMatchBriscola>() != nullptr; });
        annaPlays.reset();
    }

    /// The changed master opens the next leg and deals it at once, whatever Bruno chose.
    void ForgeTheNextOpening()
    {
        anna.Rooms().RaiseEvent(MatchEvent::LoadMatch, {}, Receivers::Others, Caching::AddToRoomCache);
        DeckOrder deck;
        for (int id = 1; id <= CarteNelMazzo; ++id)
            deck.push_back(*Carta::FromId(id));
        Forge(anna, eventi::NuovaPartita{0, CardsToString(deck)});
    }

    std::vector<int> Recorded(const server::GameRecord& match)
    {
        std::vector<int> codes;
        for (const auto& [seat, code, payload] : world.server.Get().games.EventsOf(match.table, match.game))
            codes.push_back(code);
        return codes;
    }

    QString table;
    std::vector<int> applied;
    const json::object win{{"Gemme", 5}, {"Chips", 900}};
    const json::object loss{{"Gemme", 10}, {"Chips", 1100}};
    const json::object byAbandonment{{"Gemme", 0}, {"Chips", 900}};
};

TEST_F(DuelReferee, ATwoLegMatchIsRecordedAsTheClientsPlayedItAndPaidOnce)
{
    Start({.veloce = false});
    table = anna.Rooms().CurrentRoom().name;
    Follow(anna);
    LetBothPlay();
    const auto after = [&](TipoManche manche) {
        Await([&] {
            return std::ranges::all_of(players, [&](const Client* client) {
                return client->Popup<EndMatchBriscola>() && ResultOf(*client).Manche == manche;
            });
        });
    };
    // Both players go on to the return leg by themselves.
    after(TipoManche::Andata);
    ASSERT_EQ(Matches().size(), 1u);
    EXPECT_EQ(Matches()[0].ending, GameEnding::Running) << "after the first leg";
    after(TipoManche::Ritorno);
    CloseAd(anna);
    ExpectSettledAsShown();

    const server::GameRecord match = Matches().at(0);
    const RisultatoBriscola& annas = ResultOf(anna);
    ASSERT_NE(annas.Esito, EsitoBriscola::Pareggio) << "this seed draws: the claims below need a winner";
    ASSERT_EQ(match.ending, GameEnding::Result);
    ASSERT_EQ(match.legs.size(), 2u);
    EXPECT_EQ(match.legs[0].manche, TipoManche::Andata);
    EXPECT_EQ(match.legs[1].manche, TipoManche::Ritorno);
    const int annasSeat = match.SeatIndexOf(anna.Id());
    EXPECT_EQ(match.legs[0].points.at(annasSeat), annas.Hero.Punti.Andata);
    EXPECT_EQ(match.legs[1].points.at(annasSeat), annas.Hero.Punti.Totali);
    EXPECT_EQ(match.seats.at(annasSeat).points, annas.Hero.Punti.Totali);
    const bool annaWon = annas.Esito == EsitoBriscola::Vittoria;
    EXPECT_EQ(match.seats.at(annasSeat).outcome, annaWon ? SeatOutcome::Won : SeatOutcome::Lost);
    EXPECT_EQ(match.seats.at(1 - annasSeat).player, bruno.Id());
    EXPECT_TRUE(match.entryPaid);
    // Anna's client was followed from the first trick on: the deal, both shown deals and the start came before.
    std::vector<int> opening{12, 13, 13, 14};
    opening.insert(opening.end(), applied.begin(), applied.end());
    EXPECT_EQ(Recorded(match), opening) << "the events of both legs, in the order applied";

    Client& winner = annaWon ? anna : bruno;
    Client& loser = annaWon ? bruno : anna;
    const Client& visitor = world.AddPlayer("Curioso");
    TableContext elsewhere = Context();
    elsewhere.IdTavolo = "0123456789abcdef";
    json::object more = win;
    more["Chips"] = 901;
    json::object less = win;
    less["Chips"] = 899;
    ExpectNothingMoves({
        {"a win claimed by the loser", &loser, "VITTORIA_4104", win, Context()},
        {"a win by abandonment where nobody left", &winner, "ABBANDONO_4104", byAbandonment, Context()},
        {"another amount", &winner, "VITTORIA_4104", less, Context(match.idMatch)},
        {"more than the configuration allows", &winner, "VITTORIA_4104", more, Context()},
        {"a table never sat at", &winner, "VITTORIA_4104", win, elsewhere},
        {"a visitor", &visitor, "VITTORIA_4104", win, Context()},
        {"a charge of one who did not leave", &winner, "CAUZIONE_ABBANDONO", Charge(loser), Context()},
    });
    ExpectNothingMoves({{"the winner's settlement again", &winner, "VITTORIA_4104", win, Context()},
                        {"the loser's again", &loser, "SCONFITTA_4302", loss, Context(7)}},
                       false);
}

TEST_F(DuelReferee, ALeaverIsChargedOnceAndNeverAlsoForTheLossThatHisForfeitWasNot)
{
    Start();
    table = anna.Rooms().CurrentRoom().name;
    // Bruno leaves in the middle of the deal, without a forfeit.
    bruno->navigator.LoadScene("Menu");
    Await([&] { return anna.Popup<AbbandonoBriscolaManager>() != nullptr; });
    ExpectMoved(anna, WonByAbandonment);
    ExpectMoved(bruno, {-110, 0});

    const server::GameRecord match = Matches().at(0);
    EXPECT_EQ(match.ending, GameEnding::Abandonment);
    EXPECT_EQ(match.leavers, QStringList{bruno.Id()});
    EXPECT_EQ(match.SeatOf(bruno.Id())->outcome, SeatOutcome::Left);
    ExpectNothingMoves({
        {"the loss of a match that he abandoned", &bruno, "SCONFITTA_4302", loss, Context()},
        {"a win by the one who left", &bruno, "ABBANDONO_4104", byAbandonment, Context()},
        {"a charge of the one who stayed", &bruno, "CAUZIONE_ABBANDONO", Charge(anna), Context()},
    });
    ExpectNothingMoves({{"the charge again", &anna, "CAUZIONE_ABBANDONO", Charge(bruno), Context()},
                        {"the win again", &anna, "ABBANDONO_4104", byAbandonment, Context()}},
                       false);
}

TEST_F(DuelReferee, TheServerChargesALeaverItselfAndTellsHimWhatHisLeaveCost)
{
    Start();
    table = anna.Rooms().CurrentRoom().name;
    // Anna's calls get nowhere: she can neither charge him nor settle her own win.
    anna.http.Fail("/");
    bruno->navigator.LoadScene("Menu");
    Await([&] { return anna.Popup<AbbandonoBriscolaManager>() != nullptr; });
    // Sooner than any timed reading of the balances could.
    world.Run(CloudManager::LeaveAskSeconds);
    const Amounts charged{opening.Gemme - 110, opening.Chips, opening.Gettoni};
    EXPECT_EQ(world.ServerBalances(bruno), charged);
    EXPECT_EQ(World::Counters(bruno), charged);

    anna.http.Heal();
    ExpectNothingMoves(
        {{"the master's own charge, when it comes", &anna, "CAUZIONE_ABBANDONO", Charge(bruno), Context()}}, false);
}

TEST_F(DuelReferee, AForfeiterWhoLeavesAtOnceHearsOfHisLossFromTheServer)
{
    Start();
    table = anna.Rooms().CurrentRoom().name;
    MatchOf(bruno).OnClickRinuncia();
    Confirm(bruno);
    world.Run(0.2);
    bruno->navigator.LoadScene("Menu");
    world.Run(CloudManager::LeaveAskSeconds);
    const Amounts lost{opening.Gemme + Lost.Gemme, opening.Chips + Lost.Chips, opening.Gettoni};
    EXPECT_EQ(world.ServerBalances(bruno), lost);
    EXPECT_EQ(World::Counters(bruno), lost);
    ExpectMoved(anna, Won);
}

TEST_F(DuelReferee, ALeaverWhoTakesBackTheMarkOfHisPaidEntryIsChargedAllTheSame)
{
    Start();
    table = anna.Rooms().CurrentRoom().name;
    bruno.Rooms().SetPlayerProperties({{PlayerKey::Cauzione, false}});
    world.Run(1);
    bruno->navigator.LoadScene("Menu");
    Await([&] { return anna.Popup<AbbandonoBriscolaManager>() || anna.SceneName() == "Salotto"; });
    EXPECT_TRUE(anna.Popup<AbbandonoBriscolaManager>()) << "Anna wins by his abandonment";
    ExpectMoved(anna, WonByAbandonment);
    ExpectMoved(bruno, {-110, 0});
    EXPECT_EQ(Matches().at(0).ending, GameEnding::Abandonment);
}

TEST_F(DuelReferee, AForfeitThatReachedTheServerIsALossAndNoAbandonment)
{
    Start();
    table = anna.Rooms().CurrentRoom().name;
    MatchOf(bruno).OnClickRinuncia();
    Confirm(bruno);
    world.Run(0.2);
    bruno->navigator.LoadScene("Menu");
    Await([&] { return anna.Popup<EndMatchBriscola>() != nullptr; });
    ExpectMoved(anna, Won);
    ExpectMoved(bruno, Lost);

    const server::GameRecord match = Matches().at(0);
    EXPECT_EQ(match.ending, GameEnding::Result);
    EXPECT_EQ(match.legs.at(0).forfeit, match.SeatIndexOf(bruno.Id()));
    EXPECT_EQ(match.SeatOf(bruno.Id())->outcome, SeatOutcome::Lost);
    EXPECT_EQ(match.SeatOf(bruno.Id())->points, 0);
    ExpectNothingMoves({{"a charge on top of his loss", &anna, "CAUZIONE_ABBANDONO", Charge(bruno), Context()}});
}

TEST_F(DuelReferee, AMatchAtATableWhoseStakesAreNotItsModesMovesNoMoney)
{
    // A changed client makes the table with twice the mode's stakes and no entry in chips, and Bruno plays there by
    // its terms. The two-player game has no auction, so its table's starting bid is nobody's concern.
    for (ModalitaModel& mode : anna->title.ListaVarianti[VarianteGioco::Briscola].Modalita) {
        if (mode.Mode() == ModalitaGioco::Starter) {
            mode.Posta.PostaChips *= 2;
            mode.Posta.IngresssoChips = 0;
        }
    }
    const std::vector<Amounts> before = Balances();
    Start();
    table = anna.Rooms().CurrentRoom().name;
    ASSERT_EQ(SettingsOf(anna.Rooms().CurrentRoom().properties).Impostazioni.IngressoChips, 0);
    MatchOf(bruno).OnClickRinuncia();
    Confirm(bruno);
    AwaitEndScreens();
    world.Run(3);
    EXPECT_EQ(Matches().at(0).ending, GameEnding::Result);
    EXPECT_EQ(Balances(), before) << "neither the winner's claim nor the loss";
}

TEST_F(DuelReferee, TwoLifebuoysRefundAndTheNextMatchIsARecordOfItsOwn)
{
    Start();
    table = anna.Rooms().CurrentRoom().name;
    for (const Client* client : {&anna, &bruno}) {
        MatchOf(*client).OnCLickSalvagente();
        Confirm(*client);
    }
    Await([&] { return anna.Popup<BriscolaRimborsoManager>() && bruno.Popup<BriscolaRimborsoManager>(); });
    ExpectMoved(anna, Nothing);
    const server::GameRecord match = Matches().at(0);
    EXPECT_EQ(match.ending, GameEnding::Refund);
    EXPECT_EQ(match.legs.at(0).lifebuoys, (std::vector{0, 1}));
    ExpectNothingMoves({{"a win of a refunded match", &anna, "VITTORIA_4104", win, Context()},
                        {"a loss of it", &bruno, "SCONFITTA_4302", loss, Context()}});
}

TEST_F(DuelReferee, ALoserWhoNeverSettlesPaysWhatTheServerFound)
{
    Start();
    table = anna.Rooms().CurrentRoom().name;
    // Bruno's client forfeits and then keeps quiet about the loss.
    bruno.http.Fail("/");
    MatchOf(bruno).OnClickRinuncia();
    Confirm(bruno);
    Await([&] { return anna.Popup<EndMatchBriscola>() != nullptr; });
    world.Run(3);
    EXPECT_EQ(world.ServerBalances(bruno),
              (Amounts{opening.Gemme + Lost.Gemme, opening.Chips + Lost.Chips, opening.Gettoni}));
    ExpectMoved(anna, Won);

    bruno.http.Heal();
    ExpectNothingMoves({{"his own settlement when it comes", &bruno, "SCONFITTA_4302", loss, Context()}}, false);
}

TEST_F(DuelReferee, AFeeStepThatTheRoomRefusedIsRefusedByTheOtherClientToo)
{
    // Bruno's word that he has seen the deal is still on its way to the room when a changed master opens the play:
    // the room does not take it, and neither may Bruno, however far his own deal has got.
    StartBriscola(world, anna, bruno, {});
    table = anna.Rooms().CurrentRoom().name;
    World::RoomLink(bruno).SetDelay(ToDuration(2));
    Await([&] { return TavoloOf(bruno).IndiceCartaBriscola() != 0; });
    Forge(anna, eventi::StartVariante{});
    world.Run(5);

    ASSERT_EQ(Matches().size(), 1u);
    EXPECT_FALSE(Matches()[0].entryPaid);
    EXPECT_FALSE(TavoloOf(bruno).Turn()) << "Bruno plays a match that the room never opened";
    World::RoomLink(bruno).SetDelay(MemoryRoomConnector::UsualDelay);
    ExpectMoved(bruno, Nothing);
}

TEST_F(DuelReferee, ANextLegThatTheOtherPlayerNeverChoseIsNoLegOfTheRoomsEither)
{
    // After the first leg a changed master opens the return leg at once; Bruno, who never chose to go on, stays at the
    // end screen, and the master leaves: he has abandoned the match on Bruno's client and in the room alike.
    Start({.veloce = false});
    table = anna.Rooms().CurrentRoom().name;
    AwaitEndScreens();
    anna.Rooms().RaiseEvent(MatchEvent::LoadMatch, {}, Receivers::Others, Caching::AddToRoomCache);
    world.Run(2);
    EXPECT_TRUE(bruno.Popup<EndMatchBriscola>());
    anna->navigator.LoadScene("Menu");
    Await([&] { return bruno.Popup<AbbandonoBriscolaManager>() != nullptr; });
    EXPECT_EQ(Matches().at(0).ending, GameEnding::Abandonment);
    ExpectMoved(bruno, WonByAbandonment);
}

TEST_F(DuelReferee, ANextLegNeedsAGoOnGivenAfterTheLegThatJustEnded)
{
    // Bruno chose to go on after the first leg; the changed master forfeits the match instead of opening the return
    // leg, and opens a new match at once, while Bruno's flag still says that he goes on. Bruno's client, which shows
    // the forfeit, does not go on, so neither may the room: the matches that followed would be played on the clients
    // and refereed on another deal.
    PlayTheFirstLeg();
    Await([&] { return bruno.Popup<EndMatchBriscola>() && bruno.Popup<EndMatchBriscola>()->Continua(); });
    world.Run(1);
    ASSERT_EQ(MatchOf(anna).Match().GetPhase(), BriscolaMatch::Phase::Stopped);

    World::RoomLink(bruno).SetDelay(ToDuration(3));
    Forge(anna, eventi::Forfait{0});
    ForgeTheNextOpening();
    World::RoomLink(bruno).SetDelay(MemoryRoomConnector::UsualDelay);
    world.Run(5);

    ASSERT_TRUE(bruno.Popup<EndMatchBriscola>());
    EXPECT_TRUE(ResultOf(bruno).Rinuncia);
    EXPECT_EQ(MatchOf(bruno).Match().GetPhase(), BriscolaMatch::Phase::Stopped);
    ASSERT_EQ(Matches().size(), 1u) << "a match that Bruno's client never opened";
    EXPECT_EQ(Matches()[0].ending, GameEnding::Result);
    ExpectMoved(bruno, Won);
}

TEST_F(DuelReferee, AReturnLegOpenedBeforeTheOthersChoiceReachedTheRoomIsTheRoomsOnceHisClientOpensIt)
{
    // Bruno chooses to go on over a slow link; the changed master opens the return leg and deals it at once, before
    // Bruno's choice has reached the room. The opening reaches Bruno after his choice, so his client plays the leg:
    // the room must follow it too, and what the master's forfeit costs him must be taken.
    PlayTheFirstLeg();
    brunoPlays.reset();
    AwaitEndScreens();

    World::RoomLink(bruno).SetDelay(ToDuration(3));
    bruno.Popup<EndMatchBriscola>()->OnClickContinua();
    ForgeTheNextOpening();
    World::RoomLink(bruno).SetDelay(MemoryRoomConnector::UsualDelay);
    world.Run(8);
    ASSERT_EQ(MatchOf(bruno).Match().Manche(), TipoManche::Ritorno);
    ASSERT_NE(MatchOf(bruno).Match().GetPhase(), BriscolaMatch::Phase::Stopped);
    ASSERT_EQ(Matches().size(), 1u);
    EXPECT_EQ(Matches()[0].legs.size(), 2u) << "the return leg that Bruno's client plays";

    Forge(anna, eventi::Forfait{0});
    Await([&] { return bruno.Popup<EndMatchBriscola>() != nullptr; });
    EXPECT_TRUE(ResultOf(bruno).Rinuncia);
    ASSERT_EQ(Matches().size(), 1u);
    EXPECT_EQ(Matches()[0].ending, GameEnding::Result);
    ExpectMoved(bruno, Won);
    const Amounts charged{opening.Gemme + Lost.Gemme, opening.Chips + Lost.Chips, opening.Gettoni};
    EXPECT_EQ(world.ServerBalances(anna), charged) << "the master's loss";
}

TEST_F(DuelReferee, AMasterWhoseOpeningOfTheReturnLegWasLostWithHisLinkPlaysItWithTheOtherAllTheSame)
{
    // Anna's link stalls at the end of the first leg: her choice to go on, and the return leg that her client opens
    // once Bruno has chosen too, never reach the room before the link is cut. Bruno, the master meanwhile, must not
    // wait for them at the end screen for good.
    PlayTheFirstLeg();
    brunoPlays.reset();
    AwaitEndScreens();
    ASSERT_FALSE(bruno.Popup<EndMatchBriscola>()->Continua());

    World::RoomLink(anna).DropFromDevice([](const QByteArray&) { return true; });
    anna.Popup<EndMatchBriscola>()->OnClickContinua();
    bruno.Popup<EndMatchBriscola>()->OnClickContinua();
    world.Run(1);
    ASSERT_EQ(MatchOf(anna).Match().GetPhase(), BriscolaMatch::Phase::Waiting);
    World::RoomLink(anna).Cut();
    World::RoomLink(anna).DropFromDevice({});
    world.Run(3);
    anna.Popup<Riconnesione>()->OnckickRejoin();
    LetBothPlay();
    Await([&] {
        return std::ranges::all_of(players, [](const Client* client) {
            return client->Popup<EndMatchBriscola>() && ResultOf(*client).Manche == TipoManche::Ritorno;
        });
    });

    ASSERT_EQ(Matches().size(), 1u);
    EXPECT_EQ(Matches()[0].ending, GameEnding::Result);
    EXPECT_EQ(Matches()[0].legs.size(), 2u);
    ExpectSettledAsShown();
}

TEST(DuelRestart, AMatchThatARestartBrokeOffEndsInterruptedAndEveryCounterAtTheServersBalances)
{
    const QTemporaryDir data;
    World world(1, QDir(data.path()));
    const std::vector<Client*> players = AddPlayers(world, 2);
    const Amounts opening = world.ServerBalances(*players[0]);
    StartBriscola(world, *players[0], *players[1]);
    const auto playing = [&](const Client* client) {
        auto* match = client->Scene<BriscolaMatchManager>();
        return match && match->Tavolo()->ManoAttuale() == 0;
    };
    ASSERT_TRUE(world.RunUntil([&] { return std::ranges::all_of(players, playing); }, 60));
    const QString table = players[0]->Rooms().CurrentRoom().name;
    world.Run(3);
    EXPECT_NE(World::Counters(*players[0]), opening) << "the entry is off the counters";

    world.RestartServer();
    // Each is offered to rejoin his table, which the restarted server no longer has.
    const auto offered = [&] {
        return std::ranges::all_of(players, [](const Client* client) { return client->Popup<Riconnesione>(); });
    };
    ASSERT_TRUE(world.RunUntil(offered, 60));
    for (const Client* client : players)
        client->Popup<Riconnesione>()->OnckickRejoin();
    // Each is shown the refund of his Starter entry (10 gems and 100 chips) and deposit (100 gems), as when a match is
    // cancelled, and closing it leaves him where he is: the table is gone.
    const auto refunded = [&] {
        return std::ranges::all_of(players,
                                   [](const Client* client) { return client->Popup<BriscolaRimborsoManager>(); });
    };
    ASSERT_TRUE(world.RunUntil(refunded, 60));
    {
        // On top of the notice that the seat is lost, whole, and promising no way back to a table that is gone.
        Window window(world, *players[0]);
        window.Settle();
        EXPECT_TRUE(window.ShowsWhole("Ingresso e cauzione ti sono stati restituiti."));
        EXPECT_FALSE(window.Shows("Si torna al salotto"));
        window.Screenshot("duel-restart-refund");
    }
    for (const Client* client : players) {
        auto* refund = client->Popup<BriscolaRimborsoManager>();
        EXPECT_EQ(std::pair(refund->Gemme(), refund->Chips()), std::pair(110, 100));
        const QString scene = client->SceneName();
        refund->Back();
        world.Run(1);
        EXPECT_FALSE(client->Popup<BriscolaRimborsoManager>());
        EXPECT_EQ(client->SceneName(), scene);
    }

    const std::vector<server::GameRecord> matches = world.server.Get().ledger->GamesOf(players[0]->Id(), table);
    ASSERT_EQ(matches.size(), 1u);
    EXPECT_EQ(matches[0].ending, GameEnding::Interrupted);
    EXPECT_EQ(matches[0].legs.at(0).ending, GameEnding::Interrupted);
    for (const Client* client : players) {
        EXPECT_EQ(world.ServerBalances(*client), opening) << "nobody lost or won anything";
        EXPECT_EQ(World::Counters(*client), opening);
    }
}

TEST_F(DuelReferee, ALeaverWhoNeverMarkedHisPaidEntryIsChargedOnceHeHasPlayed)
{
    // Bruno's client never tells the table that it took the fee step.
    World::RoomLink(bruno).DropFromDevice(
        [](const QByteArray& message) { return message.contains(QByteArray("\"") + PlayerKey::Cauzione + "\":true"); });
    Start();
    table = anna.Rooms().CurrentRoom().name;
    LetBothPlay();
    AwaitTrick(1);
    brunoPlays.reset();
    bruno->navigator.LoadScene("Menu");
    Await([&] { return anna.Popup<AbbandonoBriscolaManager>() || anna.SceneName() == "Salotto"; });
    EXPECT_TRUE(anna.Popup<AbbandonoBriscolaManager>()) << "Anna wins by his abandonment";
    ExpectMoved(anna, WonByAbandonment);
    EXPECT_EQ(Matches().at(0).ending, GameEnding::Abandonment);
    EXPECT_EQ(world.ServerBalances(bruno).Gemme, opening.Gemme - 110);
}

TEST_F(DuelReferee, ALeaverWhoNeverMarkedHisPaidEntryIsChargedThoughHeGoesBeforeHisFirstCard)
{
    // Bruno's client never tells the table that it took the fee step, and goes as soon as the play opens.
    World::RoomLink(bruno).DropFromDevice(
        [](const QByteArray& message) { return message.contains(QByteArray("\"") + PlayerKey::Cauzione + "\":true"); });
    Start();
    table = anna.Rooms().CurrentRoom().name;
    bruno->navigator.LoadScene("Menu");
    Await([&] { return anna.Popup<AbbandonoBriscolaManager>() || anna.SceneName() == "Salotto"; });
    EXPECT_TRUE(anna.Popup<AbbandonoBriscolaManager>()) << "Anna wins by his abandonment";
    ExpectMoved(anna, WonByAbandonment);
    EXPECT_EQ(Matches().at(0).ending, GameEnding::Abandonment);
    EXPECT_EQ(world.ServerBalances(bruno).Gemme, opening.Gemme - 110) << "once";
}

TEST_F(DuelReferee, AnHonestLeaverWhoseLeaveCrossesTheFeeStepShowsWhatTheServerCharged)
{
    // On a slow link Bruno's leave, sent after he has shown the deal, reaches the room after the fee step, which has
    // not reached him: the room has marked his seat paid, and his client never took the entry.
    bool dealShown = false;
    World::RoomLink(bruno).DropFromDevice([&dealShown](const QByteArray& message) {
        dealShown = dealShown || message.contains(QByteArray("\"code\":") +
                                                  QByteArray::number(int(MatchEvent::EndDividiCarte)) + ",");
        return false;
    });
    StartBriscola(world, anna, bruno);
    table = anna.Rooms().CurrentRoom().name;
    World::RoomLink(bruno).SetDelay(std::chrono::milliseconds(800));
    Await([&] { return dealShown; });
    world.Run(0.3);
    ASSERT_EQ(World::Counters(bruno), opening) << "his client has not yet heard of the fee step";
    bruno->navigator.LoadScene("Menu");
    Await([&] { return anna.Popup<AbbandonoBriscolaManager>() || anna.SceneName() == "Salotto"; });
    EXPECT_TRUE(anna.Popup<AbbandonoBriscolaManager>()) << "Anna wins by his abandonment";
    EXPECT_EQ(Matches().at(0).ending, GameEnding::Abandonment);
    world.Run(2 * CloudManager::LeaveAskSeconds);
    ExpectMoved(bruno, {-110, 0});
    ExpectMoved(anna, WonByAbandonment);
}

} // namespace
} // namespace zarn::test
