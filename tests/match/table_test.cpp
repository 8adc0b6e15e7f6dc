/*
 * Plays five-seat card games between simulated clients and a simulated server, and checks that
 * rules, timing, chat, tournaments and balances agree from seat to seat. Each test opens a table
 * through the fixture, then lets scripted players finish the game or works the buttons, room
 * events and network links itself. The seats hold their own copies of the game, so a check often
 * loops over all five or compares a client's counters with the server's balances. The simulated
 * world has its own clock, and events need some of its time to arrive and be applied, which is why
 * the order of runs, waits and checks matters.
 */
#include "community/chat/chat_manager.h"
#include "core/dialogs/dialog_screens.h"
#include "core/records/tournament_rules.h"
#include "lobby/connection/riconnesione.h"
#include "match/ending/fine_partita_manager.h"
#include "match/ending/outcome_panels.h"
#include "match/ending/score_screens.h"
#include "platform/ui/canvas.h"
#include "rules/match/asta.h"
#include "rules/match/gioco.h"
#include "rules/match/risultato.h"
#include "support/client/simulated_table.h"
#include "support/window/window.h"

#include <QTemporaryDir>

namespace zarn::test {
namespace {

using enum VarianteGioco;
using Ending = MatchManager::Ending;
using testing::Contains;
using testing::IsEmpty;

// With playsOn off, the scripts leave the choice after a game to the test, which can then press
// the buttons of the end screen itself.
constexpr Habits Awake{.naps = 0, .playsOn = false};

// Holds the one table of a test. The accessors below dereference the optional without a check, so
// Open must come before any of them.
struct Table : testing::Test {
    /// Runs until the match scene has opened for all five, who are not scripted yet.
    void Open(const SimulatedTable::Setup& setup = {})
    {
        // Calling Open again destroys the previous table with its clients and server before the
        // new one is built, so loops over variants start afresh and references into the old table
        // must not be kept.
        table.emplace(setup);
        options = table->settings.Impostazioni;
        // The wait watches seat 0 alone. A test that needs another seat's table straight after
        // opening waits for At of that seat first.
        ASSERT_TRUE(World().RunUntilScene(Player(0), "Game"));
    }

    // Watches the phase in seat 0's copy of the game, then runs a moment more so that events on
    // their way can reach the other seats. Waiting for a phase that already holds does not wait
    // for its next occurrence; pass through another phase in between.
    void Reach(Fase fase)
    {
        ASSERT_TRUE(World().RunUntil([&] { return table->At(0) && Game().fase == fase; }, 600));
        World().Run(0.05);
    }

    // Plays the current game to its end and hands back the report for further checks. The checks
    // here are EXPECTs, so the report is returned even when the ending is not the one asked for.
    GameReport Finish(Ending ending)
    {
        const GameReport report = table->PlayGame();
        EXPECT_THAT(report.violations, IsEmpty());
        EXPECT_EQ(report.seen.ending, ending);
        return report;
    }

    void PlayToTheEndOfMatch()
    {
        table->Script(Awake);
        Finish(Ending::Result);
        // Gives the end screens time to open, since End dereferences the FinePartitaManager scene
        // of the seat it is asked for.
        World().Run(3);
    }

    // Static, with the table as an argument, so that the prepare hook of a Setup can pass the
    // table it is given instead of going through the fixture's member.
    static void GivePowers(SimulatedTable& table, int seat, const PoteriPlayer& powers)
    {
        (*table.players[seat])->player.Poteri = powers;
        // The server's record gets the same powers as the client's copy, so the two agree
        // whichever is consulted.
        table.world.server.SetUserData(table.players[seat]->Id(), UserDataKey::Poteri, ToJson(powers));
    }

    test::World& World() { return table->world; }
    Client& Player(int seat) { return *table->players[seat]; }
    RoomClient& Rooms(int seat) { return Player(seat).Rooms(); }
    FinePartitaManager& End(int seat) { return *Player(seat).Scene<FinePartitaManager>(); }
    // The game as this one seat knows it. Copies differ while an event is under way or a link is
    // slow, so a statement about the whole table has to ask each seat.
    const Partita& Game(int seat = 0) { return table->At(seat)->Tavolo().partita; }
    // Looks the turn up afresh at every call, in seat 0's copy. Once a bid has been applied, the
    // next call may return another player's manager.
    TurnManager& Acting() { return *table->At(int(Game().turno))->Turn(); }
    // Reads the Classica figures of the Starter mode, so it tells something only about tables
    // opened without another variant or mode.
    int Started(int seat) { return Player(seat)->statistics.GetStatistica(Classica, ModalitaGioco::Starter).Iniziate; }

    std::optional<SimulatedTable> table;
    OpzioniTavoloModel options;
};

TEST_F(Table, EveryVariantAndHandSizePlaysSoundGamesInARow)
{
    for (const VarianteGioco variante : FivePlayerVariants) {
        for (const int mani : {7, 8}) {
            SCOPED_TRACE(NameOf(variante).toStdString() + std::to_string(mani));
            // Seeding with the hand size makes each run repeatable while the 7-card and the 8-card
            // games start from different seeds.
            Open({.variante = variante, .mani = mani, .seed = std::uint64_t(mani)});
            table->Script({.naps = 0.05});
            const Seat firstDealer = Finish(Ending::Result).seen.partita.dealer;
            // The second game follows at the same table, and the deal must have moved on by
            // exactly one seat.
            EXPECT_EQ(Finish(Ending::Result).seen.partita.dealer, NextSeat(firstDealer));
            Reach(Fase::Asta);
            // Two games are finished and the third is at its auction, so the numbers given were 1,
            // 2 and 3, and each client must have followed them.
            for (const Client* player : table->players)
                EXPECT_EQ(player->GetApp().match.IdMatch, 3);
        }
    }
}

// Plays three games and compares what the match remembers with the reports of those games: a
// scored line for each, the players once, and the full record of the last.
TEST_F(Table, TheScoreSheetListsEveryGameAtTheTableWhileOnlyTheLastIsKeptWhole)
{
    Open();
    table->Script({.naps = 0.05});
    std::vector<Partita> played;
    for (int game = 0; game < 3; ++game)
        played.push_back(Finish(Ending::Result).seen.partita);
    World().Run(3);

    Match& match = Player(0).GetApp().match;
    ASSERT_EQ(match.Segnati.size(), played.size());
    for (std::size_t game = 0; game < played.size(); ++game) {
        EXPECT_EQ(match.Segnati[game].chiamata, played[game].chiamataAttuale) << game;
        for (const Seat seat : AllSeats)
            EXPECT_EQ(match.Segnati[game].seats.at(std::size_t(seat)).PuntiPresi, played[game][seat].punti) << game;
    }
    // A long session at one table keeps each game's scores, and its five players once.
    ASSERT_EQ(match.ScoredPlayers.size(), std::size_t(SeatCount));
    ASSERT_TRUE(match.Ultima);
    for (const Seat seat : AllSeats) {
        // A line holds scores without the players' details. SeatOfLine joins it with the players
        // kept once per match, which must give the same identity as the full record of the last
        // game.
        const SeatOfGame whole = match.SeatOfLine(match.Segnati.back(), seat);
        EXPECT_EQ(whole.PlayFabId, match.Ultima->players.at(std::size_t(seat)).userId);
        EXPECT_EQ(whole.Name, match.Ultima->players.at(std::size_t(seat)).nickName);
        EXPECT_FALSE(whole.Avatar.Player.isEmpty());
    }
    EXPECT_EQ(match.Ultima->partita.dealer, played.back().dealer);
    EXPECT_EQ(match.Ultima->partita.CarteDi(Seat{2}), played.back().CarteDi(Seat{2}));

    // Newest first, under the totals.
    const ScoreManager sheet(match);
    const QVariantList rows = sheet.property("rows").toList();
    ASSERT_EQ(rows.size(), 3);
    // Games are numbered from 1 and the sheet runs backwards, so the first row is game 3 and the
    // last row is game 1.
    EXPECT_EQ(rows[0].toMap()["Id"], 3);
    EXPECT_EQ(rows[0].toMap()["Chiamata"], played.back().chiamataAttuale);
    EXPECT_EQ(rows[2].toMap()["Chiamata"], played.front().chiamataAttuale);
    // The oldest game has no full record of its own any more, yet its fifth player still has a
    // name, the same as in the last game because the players did not change.
    EXPECT_EQ(rows[2].toMap()["Players"].toList()[4].toMap()["Name"], match.Ultima->players[4].nickName);
    int total = 0;
    for (const GiocoSegnato& game : match.Segnati)
        total += game.seats[1].Poste;
    // Column 1 of the header is seat 1, so its total must equal the sum of that seat's Poste over
    // the three lines.
    EXPECT_EQ(sheet.property("header").toList()[1].toMap()["Poste"], total);
}

// One game puts seat 1 at the end of a prize round and the others at its start, so both cases of
// the prize are checked beside the gems and the win statistics.
TEST_F(Table, AResultSettlesGemsStatisticsAndThePrizeForGamesPlayed)
{
    Open();
    // For seat 1 this is the last game of a round of the prize, for the others the first.
    Player(1)->statistics.PlayerStatics.Classica.Starter.Iniziate = options.PremioPartite - 1;
    table->Script(Awake);
    std::array<int, SeatCount> contatori{};
    // Collects each seat's counter while its result popup is open and keeps the value, since the
    // popups need not all be open at the same moment. Zero means not seen yet, so the wait ends
    // once all five are nonzero.
    ASSERT_TRUE(World().RunUntil(
        [&] {
            for (int seat = 0; seat < SeatCount; ++seat) {
                if (const auto* risultato = Player(seat).Popup<RisultatoManager>())
                    contatori[seat] = risultato->GetConto().toMap()["PremioContatore"].toInt();
            }
            return std::ranges::none_of(contatori, [](int contatore) { return contatore == 0; });
        },
        600));
    const GameReport report = Finish(Ending::Result);
    for (int seat = 0; seat < SeatCount; ++seat) {
        EXPECT_EQ(contatori[seat], seat == 1 ? options.PremioPartite : 1) << seat;
        const bool won = HoVinto(report.seen.partita, Seat(seat));
        // A winning caller gets the cash back twice and any other winner once, while a loser is
        // down by the gem entry. With a CashBackGemme of 5, a caller who wins gains 10 and his
        // winning partner 5.
        const int cashBacks = report.seen.partita.chiamante == Seat(seat) ? 2 : 1;
        EXPECT_EQ(report.movements[seat].server.Gemme,
                  won ? cashBacks * options.CashBackGemme : -options.IngressoGemme);
        EXPECT_EQ(Player(seat)->statistics.GetStatistica(Classica, ModalitaGioco::Starter).Vittorie, won);
        EXPECT_EQ(Player(seat).toasts.count("RICOMPENSA AGGIUNTA IN BOX"), seat == 1);
    }
}

// No script runs here, so nobody answers in the auction and the turns run out by themselves.
TEST_F(Table, SilentPlayersPassAndTheSameDealerDealsAgainForOneEntry)
{
    Open();
    Reach(Fase::Asta);
    const Partita first = Game();
    // Passing through the redeal first is what makes the next wait mean the second auction; the
    // first one would satisfy it at once.
    Reach(Fase::Ridistribuzione);
    Reach(Fase::Asta);
    EXPECT_THAT(Player(3).toasts, Contains("HANNO PASSATO TUTTI"));
    EXPECT_EQ(Game().dealer, first.dealer);
    EXPECT_NE(Game().mazzo, first.mazzo);
    // The cards were dealt twice, but it is still one game begun, paid for once.
    EXPECT_EQ(Started(3), 1);
}

// The caller wins the auction and then does nothing: first a card is played for him, then his
// continued silence ends the game as an abandonment.
TEST_F(Table, TheCheapestCardIsPlayedWhenTimeIsUpAndASilentCallerLeaves)
{
    Open({.variante = GiroMorto});
    Reach(Fase::Asta);
    const int caller = int(Game().turno);
    // The points are chosen first and the bid is sent by the second button, so the order of the
    // two calls matters.
    Acting().UIButtonPunti(118);
    Acting().UIButtonChiama();
    World().Run(7);
    ASSERT_EQ(Game().fase, Fase::Gioco) << "nobody is asked to outbid 118";

    const int cheapest = std::ranges::min(Game().CarteDi(Seat(caller)), {}, &Carta::Punti).Punti();
    // Playing turns false when the hand locks, and the card follows half a second later. The runs
    // of 0.4 and then 0.2 seconds check on either side of that moment, at 0.4 and at 0.6.
    ASSERT_TRUE(World().RunUntil([&] { return !Acting().Playing(); }));
    World().Run(0.4);
    EXPECT_THAT(Game().mani[0].giocate, IsEmpty()) << "the hand locks half a second early";
    World().Run(0.2);
    // Compares points rather than the card itself, because a hand can hold several cards of the
    // same lowest value.
    EXPECT_EQ(PuntiOf(Game().CarteDi(Game().mani[0])), cheapest);
    EXPECT_EQ(Game().mani[0].giocate.size(), 1);

    // Still without a script, the caller lets his later turns pass as well, and the game ends
    // because of him.
    Finish(Ending::Abandonment);
    EXPECT_TRUE(Player(caller).Popup<TimeOutManager>());
}

TEST_F(Table, TheOthersAreToldToWaitForTheCallersCardButNotForHisSuit)
{
    for (const VarianteGioco variante : {GiroMorto, Monte, Classica, ChiamaDue}) {
        SCOPED_TRACE(NameOf(variante).toStdString());
        Open({.variante = variante, .mani = variante == Monte ? 7 : 8});
        // Three seconds of thinking keep the phase open well beyond the tenth of a second that
        // passes before the snapshots are read.
        table->Script({.thinkSeconds = 3, .naps = 0});
        ASSERT_TRUE(World().RunUntil([&] { return table->At(0) && Game().fase == Fase::Compagno; }, 300));
        // Any seat but the acting one will do as the waiting one: seat 0, or seat 1 when seat 0
        // has the turn.
        const int waiting = Game().turno == Seat{0} ? 1 : 0;
        World().Run(0.1);
        // In ChiamaDue the waiting players get no such notice, while in the other three variants
        // they do. The player they wait for is not told to wait in any of the four.
        EXPECT_EQ(table->At(waiting)->Snapshot().toMap()["InAttesaDelChiamante"].toBool(), variante != ChiamaDue);
        EXPECT_FALSE(table->At(int(Game().turno))->Snapshot().toMap()["InAttesaDelChiamante"].toBool());
    }
}

TEST_F(Table, TheLastCardPlaysItselfAfterASecond)
{
    Open();
    // Scripts the players from seat 1 on and leaves seat 0 to this test, which answers for it in
    // the loop below.
    table->Script(Awake, 1);
    ASSERT_TRUE(World().RunUntil([&] { return table->At(0) != nullptr; }));
    TurnManager& mine = *table->At(0)->Turn();
    // Each round waits until seat 0 is asked for something and answers with the simplest legal
    // choice: pass, take, or the first playable card. With one card left it does nothing and
    // measures how long the card takes to play itself.
    while (!HasFailure()) {
        ASSERT_TRUE(World().RunUntil([&] { return mine.Bidding() || mine.Playing() || mine.Taking(); }, 120));
        if (mine.Bidding()) {
            mine.OnClickPassa();
        } else if (mine.Taking()) {
            mine.OnClickPrendi();
        } else if (Game()[Seat{0}].carte.size() > 1) {
            mine.OnClickCard(int(CarteGiocabili(Game(), Seat{0}).front()));
        } else {
            const Duration start = World().clock.Now();
            ASSERT_TRUE(World().RunUntil([&] { return mine.OwnCard().has_value(); }, 30));
            EXPECT_NEAR(ToSeconds(World().clock.Now() - start), 1, 0.05);
            return;
        }
    }
}

// Sends events that do not fit the sender, the turn, the cards or the numbering, and expects each
// seat's game to stay as it was and then to run on to a result.
TEST_F(Table, ForgedAndBrokenEventsChangeNothing)
{
    Open({.variante = GiroMorto});
    Reach(Fase::Asta);
    Acting().UIButtonPunti(118);
    Acting().UIButtonChiama();
    Reach(Fase::Gioco);
    const int turn = int(Game().turno);
    // A seat that does not have the turn, used below to speak in another's name or out of turn.
    const int other = turn == 1 ? 2 : 1;
    const int own = int(Game()[Seat(turn)].carte.front());
    const int foreign = int(Game()[Seat(other)].carte.front());
    // Keeps the StatoPartita part of the game alone, which is why the comparison below casts each
    // seat's game to that type. Whatever Partita adds to it is not compared.
    const StatoPartita before = Game();

    ZarnTavolo& actor = table->At(turn)->Tavolo();
    ZarnTavolo& forger = table->At(other)->Tavolo();
    // The player whose turn it is names a card from another hand, then -1 and 40, none of which
    // may leave his own hand.
    for (const int slot : {foreign, -1, 40})
        actor.Send(eventi::TiraCarta{0, turn, slot});
    // The card is his own, but hand 9 is not the one being played, which is hand 0.
    actor.Send(eventi::TiraCarta{9, turn, own});
    actor.Send(eventi::ShowCalamano{turn});
    // A card that would be valid from the player on turn, sent by another seat. The next event
    // names its true sender, who is not on turn.
    forger.Send(eventi::TiraCarta{0, turn, own});
    forger.Send(eventi::TiraCarta{0, other, foreign});
    forger.Send(eventi::NuovaPartita{0, CardsToString(before.mazzo)});
    forger.Send(eventi::ScalaChiamata{61});
    forger.Send(eventi::RaccogliCarte{other, 0, 120});
    forger.Send(eventi::ConfermaCompagno{other, 1});
    forger.Send(eventi::ConfermaSalvagente{turn});
    forger.Send(eventi::AnnullaPartita{});
    forger.Send(eventi::BannaGiocatore{turn});
    forger.Send(eventi::MessaggioPrivato{turn, "falso", "Staff"});
    Rooms(turn).RaiseEvent(MatchEvent::TiraCarta, {{"IDPLAYER", turn}}, Receivers::All, Caching::AddToRoomCache);
    // A number far ahead of the sender's own, which would have the others refuse all that he sends after it.
    Rooms(turn).RaiseEvent(MatchEvent::TiraCarta, {{"IDPLAYER", turn}, {EventCountKey, 1000}}, Receivers::All,
                           Caching::AddToRoomCache);
    // A card that he may play, under each number that might be his next, but past the room's cache: a client whose
    // link is down would never hear of it.
    json::object play =
        WriteJson(eventi::TiraCarta{0, turn, int(CarteGiocabili(Game(), Seat(turn)).front())}).as_object();
    // Counting down from 255 makes every number above the right one arrive before it, so the event
    // meets the receivers as too early, as exactly due and as already past.
    for (int count = 255; count >= 0; --count) {
        play[EventCountKey] = count;
        Rooms(turn).RaiseEvent(MatchEvent::TiraCarta, play, Receivers::Others);
    }
    World().Run(2);

    for (int seat = 0; seat < SeatCount; ++seat)
        EXPECT_TRUE(before == static_cast<const StatoPartita&>(Game(seat))) << seat;
    EXPECT_FALSE(table->At(other)->Salvagente()->IsAskedBy(Seat(turn)));
    EXPECT_FALSE(Player(turn)->player.Profilo.Bannato);
    EXPECT_THAT(Player(turn).toasts, IsEmpty());
    // Finishing the game shows more than unchanged state: the refused events have not blocked the
    // numbering of the genuine ones that follow.
    table->Script(Awake);
    Finish(Ending::Result);
}

// Numbers run per sender. An event counts when it bears the one after the last taken; one that is
// further ahead or already used is passed over.
TEST_F(Table, EachSenderCountsOnlyHisNextNumberAndSixOnlyMovesIt)
{
    Open();
    Reach(Fase::Asta);
    const Seat bidder = Game().turno;
    const int actor = Rooms(int(bidder)).LocalActor();
    // When nothing has been taken from this sender yet, the fallback of -1 makes his first number
    // 0.
    const int next = table->At(0)->Tavolo().stream.LastTaken(actor).value_or(-1) + 1;
    const auto raise = [&](MatchEvent code, json::object payload, int count) {
        payload[EventCountKey] = count;
        Rooms(int(bidder)).RaiseEvent(code, payload, Receivers::All, Caching::AddToRoomCache);
    };
    const json::object bid = WriteJson(ChiamoOf(Game(), bidder, MinimaOfferta(Game()))).as_object();
    // With next at 3, the bid under 8 is too far ahead, the StartChackeEvent under 3 is taken and
    // changes nothing but the count, and the bids under 3 and 2 are then too old. The bid under 4
    // further down is the first that can count.
    raise(MatchEvent::Chiamo, bid, next + 5);
    raise(MatchEvent::StartChackeEvent, {}, next);
    raise(MatchEvent::Chiamo, bid, next);
    raise(MatchEvent::Chiamo, bid, next - 1);
    World().Run(2);
    for (int seat = 0; seat < SeatCount; ++seat)
        EXPECT_FALSE(Game(seat).chiamante) << seat;

    raise(MatchEvent::Chiamo, bid, next + 1);
    World().Run(2);
    for (int seat = 0; seat < SeatCount; ++seat)
        EXPECT_EQ(Game(seat).chiamante, bidder) << seat;
}

// Queues four events that change nothing in front of a bid, and measures how long they hold it
// back.
TEST_F(Table, EventsWithoutEffectStillHoldTheNextForASecondEach)
{
    Open();
    Reach(Fase::Asta);
    // Lets the holds of earlier events run out, so that the first event raised below is not itself
    // kept waiting.
    World().Run(1.5);
    const Seat bidder = Game().turno;
    const StatoPartita before = Game();
    std::optional<Duration> firstArrived;
    std::optional<Duration> bidApplied;
    ZarnTavolo& witness = table->At(0)->Tavolo();
    // Arrival is noted at the room client and application at the event stream; the difference
    // between the two is the time spent in the queue.
    QObject::connect(&Player(0).Rooms(), &RoomClient::EventReceived, &witness, [&](const RoomEvent& event) {
        if (!firstArrived && event.Is(MatchEvent::IncNoChat))
            firstArrived = World().clock.Now();
    });
    QObject::connect(&witness.stream, &EventStream::applied, &witness, [&](const RoomEvent& event) {
        if (event.Is(MatchEvent::Chiamo))
            bidApplied = World().clock.Now();
    });

    int count = witness.stream.LastTaken(Rooms(int(bidder)).LocalActor()).value_or(-1) + 1;
    const auto raise = [&](MatchEvent code, json::object payload) {
        payload[EventCountKey] = count++;
        Player(int(bidder)).Rooms().RaiseEvent(code, payload, Receivers::All, Caching::AddToRoomCache);
    };
    const json::object seat{{"IDPLAYER", int(bidder)}};
    raise(MatchEvent::IncNoChat, {});
    raise(MatchEvent::EndMano, {{"IDPLAYER", int(bidder)}, {"PUNTI", 10}});
    raise(MatchEvent::Forfait, seat);
    raise(MatchEvent::NextPlayer, seat);
    // The bid is raised half a second later but joins the same queue. If the first event arrives
    // at 0, the four are applied at 0, 1, 2 and 3 seconds and the bid at 4.
    World().Run(0.5);
    EXPECT_TRUE(before == static_cast<const StatoPartita&>(Game()));
    raise(MatchEvent::Chiamo, WriteJson(ChiamoOf(Game(), bidder, MinimaOfferta(Game()))).as_object());
    ASSERT_TRUE(World().RunUntil([&] { return bidApplied.has_value(); }, 10));
    ASSERT_TRUE(firstArrived);
    EXPECT_NEAR(ToSeconds(*bidApplied - *firstArrived), 4, 0.1);
    EXPECT_EQ(Game().chiamante, bidder);
}

TEST_F(Table, EveryEventHoldsTheNextForASecondButTheDealtAndReadyOnesForAFrame)
{
    Open();
    std::vector<std::pair<int, Duration>> applied;
    // Records what seat 0's stream applies, in order, with the simulated time of each.
    QObject::connect(&table->At(0)->Tavolo().stream, &EventStream::applied, &table->At(0)->Tavolo(),
                     [&](const RoomEvent& event) { applied.emplace_back(event.code, World().clock.Now()); });
    table->Script(Awake);
    Finish(Ending::Result);

    // Without a good number of events the loop below would prove little, or nothing at all if the
    // list were empty.
    ASSERT_GT(applied.size(), 40);
    bool closeTogether = false;
    for (std::size_t next = 1; next < applied.size(); ++next) {
        const auto [code, at] = applied[next - 1];
        // The hold belongs to the earlier event of a pair, so its code decides whether a sixtieth
        // of a second or a full second must pass before the next.
        const bool ready = code == int(MatchEvent::EndDividiCarte) || code == int(MatchEvent::GiocatorePronto);
        const Duration gap = applied[next].second - at;
        EXPECT_GE(gap, ToDuration(ready ? 1.0 / 60 : 1)) << "after event " << code << " at " << next;
        closeTogether = closeTogether || gap < ToDuration(1);
    }
    // The loop checks lower bounds, which a full second after each event would meet as well. This
    // shows that the short hold is really used at least once.
    EXPECT_TRUE(closeTogether) << "the five reports of the deal follow each other at once";
}

// Seat 1, who is not the master, sends the opening of the auction ahead of the master. Seat 2
// receives both and must apply the master's alone.
TEST_F(Table, OnlyTheMasterOpensTheAuction)
{
    Open();
    ASSERT_TRUE(World().RunUntil([&] { return table->At(1) && table->At(2); }));
    ASSERT_TRUE(Player(0).Rooms().IsMasterClient());
    // The master's word comes late, so that a forged one arrives first.
    test::World::RoomLink(Player(0)).SetDelay(ToDuration(0.5));
    std::vector<int> arrived;
    std::vector<int> applied;
    ZarnTavolo& witness = table->At(2)->Tavolo();
    QObject::connect(&Player(2).Rooms(), &RoomClient::EventReceived, &witness, [&](const RoomEvent& event) {
        if (event.Is(MatchEvent::StartVariante))
            arrived.push_back(event.sender);
    });
    QObject::connect(&witness.stream, &EventStream::applied, &witness, [&](const RoomEvent& event) {
        if (event.Is(MatchEvent::StartVariante))
            applied.push_back(event.sender);
    });
    // Waits until the deal is done and all are ready, so that the early event is refused for its
    // sender and not for coming in the wrong phase.
    ASSERT_TRUE(World().RunUntil([&] { return Game(1).fase == Fase::Distribuzione && Game(1).TuttiPronti(); }));
    table->At(1)->Tavolo().Send(eventi::StartVariante{});
    Reach(Fase::Asta);
    World().Run(2);

    const int master = Player(0).Rooms().LocalActor();
    ASSERT_FALSE(arrived.empty());
    // Proves that the other sender's event did arrive first; otherwise the single entry in applied
    // would say nothing about it being refused.
    EXPECT_EQ(arrived.front(), Player(1).Rooms().LocalActor());
    EXPECT_THAT(applied, testing::ElementsAre(master));
}

// Brings about a game that two masters in turn have numbered and dealt. The links are delayed,
// stalled and cut in a fixed order so that the seats hear of the two deals at different times, and
// all must still end with the same game number and the server's balances.
TEST_F(Table, ADroppedMastersDealKeepsItsNumberForEverySeatThoughTheNewMasterNumbersAndDealsToo)
{
    Open();
    const int master =
        int(*std::ranges::find_if(AllSeats, [&](Seat seat) { return Rooms(int(seat)).IsMasterClient(); }));
    ASSERT_TRUE(World().RunUntil([&] { return table->At(master); }));
    ASSERT_EQ(Game(master).fase, Fase::Attesa);
    // The room hands the master's part to the lowest actor number left; of the others, one hears everything late.
    std::vector<int> others;
    for (int seat = 0; seat < SeatCount; ++seat) {
        if (seat != master)
            others.push_back(seat);
    }
    std::ranges::sort(others, {}, [&](int seat) { return Rooms(seat).LocalActor(); });
    const int heir = others[0];
    const int late = others[1];
    const int witness = others[2];
    // Reads the game number from the room properties as this seat sees them. It is 0 until one has
    // arrived, so a value of 1 means that the first numbering has reached that seat.
    const auto idMatch = [&](int seat) {
        return RoomProperty<int>(Rooms(seat).CurrentRoom().properties, EnumRoomPropery::IdMatch).value_or(0);
    };

    // The master numbers the game and deals, and his link breaks while all of it is on its way: once back, he sends
    // the deal again, but not the number.
    World::RoomLink(Player(master)).SetDelay(ToDuration(1));
    ASSERT_TRUE(World().RunUntil([&] { return idMatch(master) == 1; }));
    // Both must be stalled before the master's link is cut, so that neither hears of his deal
    // while the witness does.
    for (const int stalled : {heir, late})
        World::RoomLink(Player(stalled)).SetStalled(true);
    World::RoomLink(Player(master)).Cut();
    World::RoomLink(Player(master)).SetDelay(MemoryRoomConnector::UsualDelay);
    // A lifebuoy asked for meanwhile holds the deal back for a second wherever it has not yet been applied.
    table->AskLifebuoy(witness);
    ASSERT_TRUE(World().RunUntil([&] { return Player(master).Popup<Riconnesione>(); }));
    Player(master).Popup<Riconnesione>()->OnckickRejoin();
    // The witness has left the waiting phase, so the first deal is applied there before the heir
    // is let loose to make his own.
    ASSERT_TRUE(World().RunUntil([&] { return table->At(witness) && Game(witness).fase != Fase::Attesa; }, 30));
    // His heir hears that he is master before he hears of that deal, and numbers and deals a game too; the late
    // player hears of that second number before he has applied the first deal.
    World::RoomLink(Player(heir)).SetStalled(false);
    ASSERT_TRUE(World().RunUntil([&] { return Rooms(heir).IsMasterClient() && idMatch(heir) == 1; }, 30));
    World().Run(0.5);
    World::RoomLink(Player(late)).SetStalled(false);

    table->Script(Awake);
    const GameReport report = Finish(Ending::Result);
    const auto games = World().server.Get().ledger->GamesOf(Player(0).Id(), report.seen.table);
    // However many deals were sent, the server must have booked one game for this table, and its
    // number is the one that each client has to carry.
    ASSERT_EQ(games.size(), 1);
    for (int seat = 0; seat < SeatCount; ++seat) {
        SCOPED_TRACE(seat);
        EXPECT_EQ(Player(seat).GetApp().match.IdMatch, games.front().idMatch);
        EXPECT_EQ(World::Counters(Player(seat)), World().ServerBalances(Player(seat)));
    }
}

TEST_F(Table, AnEventWaitsForTheNetworkAndADroppedPlayerCatchesUp)
{
    Open();
    Reach(Fase::Asta);
    const int bidder = int(Game().turno);
    Player(bidder).device.reachability = Reachability::NotReachable;
    // The bid is made while the device reports no network. It must neither apply locally nor get
    // lost: once the network is back it goes out without a second click.
    Acting().UIButtonChiama();
    World().Run(3);
    EXPECT_FALSE(Game().chiamante);

    // The slow link makes the sender repeat his event many times.
    test::World::RoomLink(Player(bidder)).SetDelay(ToDuration(0.3));
    Player(bidder).device.reachability = Reachability::ReachableViaLocalAreaNetwork;
    World().Run(1);
    EXPECT_EQ(Game().chiamante, Seat(bidder));

    table->Script(Awake);
    // The scripts play on during these nine seconds, so each cut falls in the middle of the game,
    // and the seats have to rejoin for it to end with a result.
    for (const int seat : {0, 3}) {
        World().Run(9);
        test::World::RoomLink(Player(seat)).Cut();
    }
    Finish(Ending::Result);
}

TEST_F(Table, AnAbandonmentPaysTheOthersOnceAndChargesTheLeaver)
{
    Open();
    Reach(Fase::Asta);
    const int bidder = int(Game().turno);
    // The leaver is seat 0 or 1 and not the bidder, so the bidder stays to be paid as the caller.
    const int leaver = bidder == 0 ? 1 : 0;
    Acting().UIButtonPunti(71);
    Acting().UIButtonChiama();
    World().Run(1);

    Window window(World(), Player(bidder));
    table->Abandon(leaver);
    const GameReport report = Finish(Ending::Abandonment);
    for (int seat = 0; seat < SeatCount; ++seat) {
        // Amounts lists gems before chips. With a PostaChips of 100 and an entry of 50, the caller
        // who stays gains 4 * 100 - 50 = 350 and each other player who stays 2 * 100 - 50 = 150,
        // while the leaver loses gems and no chips.
        const Amounts paid{0, (seat == bidder ? 4 : 2) * options.PostaChips - options.IngressoChips};
        const Amounts charged{-options.CauzioneGemme - options.IngressoGemme};
        EXPECT_EQ(report.movements[seat].server, seat == leaver ? charged : paid) << seat;
    }
    window.Screenshot("abandonment");

    // A second departure, after the game has been settled. The seat is 3 or 4, so neither the
    // bidder nor the first leaver, and it must not make the bidder's client report the abandonment
    // again.
    Player(bidder == 4 ? 3 : 4).Rooms().LeaveRoom();
    World().Run(1);
    window.Click("OnClickContinua");
    EXPECT_EQ(Player(bidder).SceneName(), "Salotto");
    EXPECT_EQ(Player(bidder).http.Sent("ABBANDONO_4104").size(), 1);
}

TEST_F(Table, TwoWhoLeaveAtOnceEndWithTheServersBalancesWhoeverIsCharged)
{
    Open();
    Reach(Fase::Asta);
    const int bidder = int(Game().turno);
    Acting().UIButtonPunti(71);
    Acting().UIButtonChiama();
    World().Run(1);

    std::vector<int> leavers;
    for (int seat = 0; seat < SeatCount && leavers.size() < 2; ++seat) {
        // Leaves out the caller and the master, so the auction's winner and the client that leads
        // the room are both still there when the two go.
        if (seat != bidder && !Rooms(seat).IsMasterClient())
            leavers.push_back(seat);
    }
    for (const int leaver : leavers)
        table->Abandon(leaver);
    Finish(Ending::Abandonment);
    // Which of the two is charged is left open on purpose; what must hold is that each leaver's
    // counters match the server.
    for (const int leaver : leavers)
        EXPECT_EQ(World::Counters(Player(leaver)), World().ServerBalances(Player(leaver))) << leaver;
}

TEST_F(Table, ALeaverEndsWithTheServersBalancesHoweverLateTheMasterHearsOfIt)
{
    Open();
    Reach(Fase::Asta);
    const int master =
        int(*std::ranges::find_if(AllSeats, [&](Seat seat) { return Rooms(int(seat)).IsMasterClient(); }));
    // The leaver must be someone other than the master, since the test is about the master hearing
    // of the departure late.
    const int leaver = master == 0 ? 1 : 0;
    const Amounts before = World().ServerBalances(Player(leaver));

    // The master's slow link brings him the departure, and so his charge, long after the leave.
    World::RoomLink(Player(master)).SetDelay(ToDuration(7));
    table->Abandon(leaver);
    Finish(Ending::Abandonment);
    World::RoomLink(Player(master)).SetDelay(MemoryRoomConnector::UsualDelay);
    // The ending can come before the charge has gone through the slow link, so the balances are
    // read after ten more seconds.
    World().Run(10);
    EXPECT_EQ(World().ServerBalances(Player(leaver)).Gemme,
              before.Gemme - options.CauzioneGemme - options.IngressoGemme);
    EXPECT_EQ(World::Counters(Player(leaver)), World().ServerBalances(Player(leaver)));
}

TEST_F(Table, ALeaverWhoSignsInAgainBeforeHisLeaveIsSettledEndsWithTheServersBalances)
{
    Open();
    Reach(Fase::Asta);
    Acting().UIButtonPunti(71);
    Acting().UIButtonChiama();
    World().Run(1);
    const int master =
        int(*std::ranges::find_if(AllSeats, [&](Seat seat) { return Rooms(int(seat)).IsMasterClient(); }));
    const int leaver = master == 0 ? 1 : 0;
    const Amounts before = World().ServerBalances(Player(leaver));

    // His departure is held up on its way, so the room keeps his seat while he signs in again and reads his balances.
    World::RoomLink(Player(leaver)).SetStalled(true);
    table->Abandon(leaver);
    World().Run(1);
    // Going back to the loading scene and signing in makes the client read balances from before
    // the charge. The charge that follows must still reach its counters.
    Player(leaver)->navigator.LoadScene("Loading");
    World().SignIn(Player(leaver));
    World::RoomLink(Player(leaver)).SetStalled(false);
    Finish(Ending::Abandonment);
    World().Run(10);
    EXPECT_EQ(World().ServerBalances(Player(leaver)).Gemme,
              before.Gemme - options.CauzioneGemme - options.IngressoGemme);
    EXPECT_EQ(World::Counters(Player(leaver)), World().ServerBalances(Player(leaver)));
}

// The server is replaced in the middle of a game. The clients fail to rejoin, receive a refund
// instead, and end with the balances, counters and statistics from before the game.
TEST_F(Table, AServerRestartedDuringAGameRefundsItAndEveryCounterEndsAtTheServersBalances)
{
    const QTemporaryDir data;
    // The data folder is what the restarted server has to go by, since the game in progress must
    // still be known to it.
    Open({.dataFolder = QDir(data.path())});
    Reach(Fase::Asta);
    Acting().UIButtonPunti(71);
    Acting().UIButtonChiama();
    World().Run(1);
    const int idMatch = Player(0).GetApp().match.IdMatch;
    const QString room = Rooms(0).CurrentRoom().name;
    std::vector<Amounts> before;
    for (int seat = 0; seat < SeatCount; ++seat) {
        before.push_back(World().ServerBalances(Player(seat)));
        // At this point the entry is off the client's counters but not off the server's balances.
        // The server therefore has nothing to pay back, and the refund brings the counters up to
        // its figures.
        EXPECT_NE(World::Counters(Player(seat)), before.back()) << "the entry is off the counters";
    }

    World().RestartServer();
    // Each is offered to rejoin his table, which the restarted server no longer has.
    const auto offered = [&] {
        return std::ranges::all_of(World().clients, [](const Client& client) { return client.Popup<Riconnesione>(); });
    };
    ASSERT_TRUE(World().RunUntil(offered));
    for (const Client& client : World().clients)
        client.Popup<Riconnesione>()->OnckickRejoin();
    const auto refunded = [&] {
        return std::ranges::all_of(World().clients,
                                   [](const Client& client) { return client.Popup<RimborsoManager>() != nullptr; });
    };
    ASSERT_TRUE(World().RunUntil(refunded, 120));
    const auto game = World().server.Get().ledger->GamesOf(Player(0).Id(), room, idMatch);
    ASSERT_EQ(game.size(), 1);
    EXPECT_EQ(game.front().ending, server::GameEnding::Interrupted);
    for (int seat = 0; seat < SeatCount; ++seat) {
        SCOPED_TRACE(seat);
        const auto conto = Player(seat).Popup<RimborsoManager>()->GetConto().toMap();
        EXPECT_EQ(conto["Chips"].toInt(), options.IngressoChips);
        EXPECT_EQ(conto["CauzioneGemme"].toInt(), options.CauzioneGemme);
        // The refund shows the gem entry under CashBackGemme, next to the separate CauzioneGemme.
        EXPECT_EQ(conto["CashBackGemme"].toInt(), options.IngressoGemme);
        EXPECT_THAT(Player(seat).dialogs, Contains("TEMPO SCADUTO: Hai perso il tuo posto al tavolo."));
    }
    Player(0).Popup<RimborsoManager>()->OnClickContinua();
    World().Run(3);
    EXPECT_FALSE(Player(0).Popup<RimborsoManager>());
    for (int seat = 0; seat < SeatCount; ++seat) {
        EXPECT_EQ(World().ServerBalances(Player(seat)), before[seat]) << seat << ": nobody lost or won anything";
        EXPECT_EQ(World::Counters(Player(seat)), before[seat]) << seat;
        EXPECT_EQ(Started(seat), 0) << seat << ": a refunded game is no game begun, as at the server";
    }
}

TEST_F(Table, AGameThatAPlayerLeavesBeforePayingIsSuspendedAndCostsNothing)
{
    Open();
    Reach(Fase::Distribuzione);
    // The cut has to fall after all are ready and before the auction, so that the game still
    // starts but the player at seat 4 has not paid.
    ASSERT_TRUE(World().RunUntil([&] { return Game(4).TuttiPronti(); }));
    test::World::RoomLink(Player(4)).Cut();
    Reach(Fase::Asta);
    EXPECT_EQ(Started(1), 1);

    ASSERT_TRUE(World().RunUntil([&] { return !Player(1).dialogs.isEmpty(); }));
    EXPECT_EQ(Player(1).dialogs.last(), "PARTITA SOSPESA: UN GIOCATORE HA LASCIATO IL TAVOLO");
    Player(1)->navigator.Back();
    World().Run(2);
    EXPECT_EQ(Player(1).SceneName(), "Salotto");
    // The game was counted as begun when the auction opened and is taken back once it is
    // suspended, together with the entry.
    EXPECT_EQ(Started(1), 0);
    EXPECT_EQ(test::World::Counters(Player(1)), World().ServerBalances(Player(1)));
}

// Five requests must stand at the same time. Seat 0 asks and withdraws, the other four ask, and
// only his second request completes the number.
TEST_F(Table, FiveStandingLifebuoysCallTheGameOff)
{
    Open();
    Reach(Fase::Asta);
    Window window(World(), Player(0));
    window.Click("OnCLickSalvagente");
    window.Click("OnClickConferma");
    window.Click("OnSendAnnullaSalvagente");
    for (int seat = 1; seat < SeatCount; ++seat)
        table->AskLifebuoy(seat);
    // Seat 1 confirms twice. Were the repeat counted, it would make five with the four standing
    // requests and end the game too soon.
    table->At(1)->Tavolo().Send(eventi::ConfermaSalvagente{1});
    // Events are applied one after another with holds between them, so the queue needs several
    // seconds before the absence of a refund means anything.
    World().Run(8);
    EXPECT_FALSE(Player(0).Popup<RimborsoManager>());
    Player(2).Scene<Screen>()->Widget<ChatManager>()->OnClickInvia("Dai, annulliamo questa partita!");
    window.Click("OnClickChat");
    window.Screenshot("lifebuoys-and-chat");

    window.Click("OnCLickSalvagente");
    EXPECT_EQ(Player(0).dialogs.last(), "Salvagente 2/3: Richiedi Salvagente?");
    window.Click("OnClickConferma");
    Finish(Ending::Refund);
    EXPECT_EQ(Started(0), 0);
    window.Screenshot("refund");
    EXPECT_TRUE(World().RunUntilScene(Player(0), "Salotto", 10));
}

TEST_F(Table, TheOpenChatCoversAFaceWholeOrNotAtAll)
{
    Open();
    Reach(Fase::Asta);
    Window window(World(), Player(0));
    window.Click("OnClickChat");
    QQuickItem* panel = window.Find("inputMessage");
    // Climbs from the input field to the panel around it, recognised by its class name. The
    // pointer ends up null if there is no such ancestor, which the assertion below catches.
    while (panel && !QString(panel->metaObject()->className()).startsWith("ChatPanel"))
        panel = panel->parentItem();
    ASSERT_TRUE(panel);
    // The faces and the panel have different parents, so their rectangles can be compared only in
    // scene coordinates.
    const auto sceneRect = [](QQuickItem* item) { return item->mapRectToScene(item->boundingRect()); };
    // First in the shape that the table opened in.
    for (const QSize size : {DesignSize, QSize(1600, 720), QSize(1024, 768)}) {
        window.Get().resize(size);
        // The resize has to be handled and the layout has to settle before the items are measured,
        // or the rectangles would still be those of the previous size.
        QCoreApplication::processEvents();
        window.Settle(0.3);
        const std::vector<QQuickItem*> faces = window.FindAll("OnClickMenuButton");
        ASSERT_EQ(faces.size(), SeatCount);
        const QRectF chat = sceneRect(panel);
        int covered = 0;
        for (QQuickItem* face : faces) {
            // A face may lie clear of the chat or wholly under it, but an overlap that is not a
            // full cover fails.
            EXPECT_TRUE(!chat.intersects(sceneRect(face)) || chat.contains(sceneRect(face)))
                << size.width() << "x" << size.height();
            covered += chat.contains(sceneRect(face));
        }
        // Only the right-hand seat lies under it.
        EXPECT_EQ(covered, 1) << size.width() << "x" << size.height();
    }
}

TEST_F(Table, AModeratorSpiesWritesBansAndCancelsWithNothingToRefundBeforeTheEntry)
{
    const PoteriPlayer powers{.Menu_Moderatore = true,
                              .Banna_Giocatore = true,
                              .Messaggio_Privato = true,
                              .Annulla_Partita = true,
                              .SpiaMonte = true};
    // The powers are given in the prepare hook, while the table is being set up, so seat 0 has
    // them from the start.
    Open({.variante = Monte, .prepare = [&](SimulatedTable& table) { GivePowers(table, 0, powers); }});
    Reach(Fase::Distribuzione);
    Window window(World(), Player(0));
    window.Click("OnClickSpiaMonte");
    window.Screenshot("spy");
    window.Click("Back");

    // The first face from the top left is that of seat 3.
    window.Click("OnClickMenuButton");
    EXPECT_FALSE(window.IsVisible("OnCLickDisabilitaChat"));
    window.Type("messaggio", "Modera i toni");
    window.Screenshot("moderator");
    window.Click("OnClickMessaggioPrivato");
    window.Click("OnClickMenuButton");
    window.Click("OnClickBanna");
    window.Click("OnClickConferma");
    // For seat 0, who has the power to cancel, a single request ends the game, where ordinary
    // players need all five.
    table->AskLifebuoy(0);

    // No StartVariante was seen, so the auction did not open and no entry had been taken that
    // would have to be paid back.
    EXPECT_EQ(Finish(Ending::Refund).seen.Count(MatchEvent::StartVariante), 0);
    EXPECT_THAT(Player(3).toasts, testing::ElementsAre("Modera i toni", "Il Tuo Account sarà Sospeso Temporaneamente"));
    EXPECT_THAT(Player(2).toasts, IsEmpty());
}

TEST_F(Table, ThreePlayersVotingOnceEachSilenceTheTableChat)
{
    Open();
    Reach(Fase::Asta);
    // Each seat's snapshot lists the players as they sit around its own viewer, so PositionOf
    // turns the seat into an index for that viewer.
    const auto balloon = [&](int seat, int of) {
        const QVariantList seats = table->At(seat)->Snapshot().toMap()["Seats"].toList();
        return seats[int(table->At(seat)->Tavolo().PositionOf(Seat(of)))].toMap()["Balloon"].toString();
    };
    const auto say = [&](int seat, const QString& line) {
        Player(seat).Scene<Screen>()->Widget<ChatManager>()->OnClickInvia(line);
        World().Run(0.5);
    };
    Window window(World(), Player(0));
    window.Click("SendMute");
    table->At(1)->SendMute();
    // A second vote, however raised, is not counted.
    table->At(1)->Tavolo().Send(eventi::IncNoChat{});
    World().Run(4);
    for (int seat = 0; seat < SeatCount; ++seat)
        EXPECT_EQ(table->At(seat)->MuteCount(), 2) << seat;
    EXPECT_EQ(window.Text("countText"), "2/3");
    EXPECT_FALSE(window.Find("SendMute")->isEnabled());
    say(3, "Ancora qui");
    EXPECT_EQ(balloon(0, 3), "Ancora qui");

    table->At(2)->SendMute();
    World().Run(2);
    window.Screenshot("chat-silenced");
    for (int seat = 0; seat < SeatCount; ++seat) {
        EXPECT_TRUE(table->At(seat)->ChatMuted()) << seat;
        // Each client announces the silence once, when the third vote takes effect.
        EXPECT_EQ(Player(seat).toasts.count("Chat Disabilitata"), 1) << seat;
    }
    EXPECT_FALSE(window.IsVisible("OnClickChat"));
    EXPECT_EQ(window.Text("countText"), "3/3");
    say(4, "Mi sentite?");
    EXPECT_EQ(balloon(0, 4), "");
}

TEST_F(Table, ATournamentTableClosesAndNamesItsPlayersOnlyOnceTheGameStarts)
{
    Open({.modalita = ModalitaGioco::Torneo});
    const auto names = [&](int seat) {
        QStringList shown;
        for (const QVariant& entry : table->At(seat)->Snapshot().toMap()["Seats"].toList())
            shown.append(entry.toMap()["Name"].toString());
        return shown;
    };
    ASSERT_TRUE(World().RunUntil([&] { return table->At(2) && !Player(0).Rooms().CurrentRoom().open; }));
    // The room is already closed to others, yet each of the five names is still an empty string.
    EXPECT_EQ(names(2), QStringList(SeatCount, QString()));
    Reach(Fase::Distribuzione);
    EXPECT_EQ(names(2), QStringList(SeatCount, QString())) << "while the cards are dealt";

    Reach(Fase::Asta);
    const QStringList shown = names(2);
    // The list starts with the viewer and goes on with the next seat, so seat 2 sees himself first
    // and seat 3 second.
    EXPECT_EQ(shown.front(), Player(2).Rooms().LocalPlayer().nickName);
    EXPECT_EQ(shown[1], Player(3).Rooms().LocalPlayer().nickName);
    EXPECT_FALSE(shown.contains(QString()));
}

TEST_F(Table, ATournamentGameCountsAndTheSessionsLastIsPublished)
{
    Open({.modalita = ModalitaGioco::Torneo});
    const TorneoModel& torneo = Player(0)->title.Torneo;
    // One game short of the maximum, so the game played here is seat 1's last of the tournament
    // and the others' first.
    Player(1)->player.StatisticaTorneo[Classica].Giocate = GetMaxPartite(torneo, Classica) - 1;
    table->Script(Awake);
    const Partita game = Finish(Ending::Result).seen.partita;
    for (int seat = 0; seat < SeatCount; ++seat) {
        const bool won = HoVinto(game, Seat(seat));
        // The outcome picks which rule applies, and that rule gives the points for the player's
        // role, which are then multiplied. The same figure must be posted and added to the
        // client's own statistics, which start at zero.
        const int points = (won ? GetPuntiAbbandonoVince : GetPuntiPerde)(torneo, game[Seat(seat)].ruolo) *
                           MoltiplicatoreTorneo(game, Seat(seat));
        auto posted = Player(seat).http.LastFields("UpdateStatistica.php");
        EXPECT_EQ(posted["PUNTI"].toInt(), points);
        EXPECT_EQ(posted["VINTE"].toInt(), won);
        EXPECT_EQ(Player(seat)->player.StatisticaTorneo[Classica].Punti, points);
        // The comparison with seat 1 gives 1 or 0, so the request is expected once from the player
        // whose session has ended and from nobody else.
        EXPECT_EQ(Player(seat).http.Sent("GetPunti.php").size(), seat == 1);
    }
}

TEST_F(Table, ATournamentLeaverLosesPointsAndWinsNothing)
{
    Open({.modalita = ModalitaGioco::Torneo});
    Reach(Fase::Asta);
    Player(2).Rooms().LeaveRoom();
    World().Run(2);
    // Seat 0 posts this for the leaver, so the identifier is seat 2's and not the sender's own.
    auto penalty = Player(0).http.LastFields("UpdateStatistica.php");
    EXPECT_EQ(penalty["PLAYFABID"], Player(2).Id());
    EXPECT_EQ(penalty["VINTE"], "0");
    EXPECT_EQ(penalty["PUNTI"].toInt(), Player(0)->title.Torneo.Abbandono);
    // Seat 1 posts one update and not the leaver's as well, which keeps the penalty from being
    // charged once per remaining player.
    EXPECT_EQ(Player(1).http.Sent("UpdateStatistica.php").size(), 1);
    Window(World(), Player(1)).Screenshot("abandonment-tournament");
}

// Repeats the restart for a tournament table, where the fee is handled differently from an
// ordinary entry.
TEST_F(Table, ATournamentGameBrokenOffByARestartGivesEveryCounterItsFeeBack)
{
    const QTemporaryDir data;
    Open({.modalita = ModalitaGioco::Torneo, .dataFolder = QDir(data.path())});
    Reach(Fase::Asta);
    World().Run(1);
    std::vector<Amounts> before;
    for (int seat = 0; seat < SeatCount; ++seat)
        before.push_back(World().ServerBalances(Player(seat)));

    World().RestartServer();
    const auto offered = [&] {
        return std::ranges::all_of(World().clients, [](const Client& client) { return client.Popup<Riconnesione>(); });
    };
    ASSERT_TRUE(World().RunUntil(offered));
    for (const Client& client : World().clients)
        client.Popup<Riconnesione>()->OnckickRejoin();
    const auto refunded = [&] {
        return std::ranges::all_of(World().clients,
                                   [](const Client& client) { return client.Popup<RimborsoManager>() != nullptr; });
    };
    ASSERT_TRUE(World().RunUntil(refunded, 120));
    World().Run(3);
    const int fee = GetDirittoTorneo(Player(0)->title.Torneo, Classica);
    for (int seat = 0; seat < SeatCount; ++seat) {
        // The fee is already off the server's balance when before is read, so the refund raises
        // it. With a balance of 900 and a fee of 100, it ends at 1000.
        EXPECT_EQ(World().ServerBalances(Player(seat)).Chips, before[seat].Chips + fee) << seat;
        EXPECT_EQ(World::Counters(Player(seat)), World().ServerBalances(Player(seat))) << seat;
    }
}

TEST_F(Table, ATeamGameAddsItsChipsToTheMancheAndTheLastPublishesIt)
{
    Open({.modalita = ModalitaGioco::TorneoTeam});
    const int played = Player(1)->title.TorneoTeam.Find(Classica)->MaxPartite - 1;
    // One game is left in seat 1's manche and 500 points are scored, while seat 0 starts from
    // nothing, so the same game ends one session and opens another.
    Player(1)->player.StatisticaTeam[Classica] = {.Iniziate = played, .Completate = played, .Punti = 500};
    table->Script({.thinkSeconds = 8, .naps = 0, .playsOn = false});
    const int chips = Finish(Ending::Result).movements[1].server.Chips;
    // The published score is the earlier 500 plus this game's chips: a gain of 300 publishes 800,
    // a loss of 200 publishes 300.
    EXPECT_EQ(Decode<int>(Player(1).http.LastArgument("PUBBLICA_PUNTI_TORNEO_4302"), "Punti"), 500 + chips);
    EXPECT_THAT(Player(0).http.Sent("PUBBLICA_PUNTI_TORNEO_4302"), IsEmpty());
    EXPECT_EQ(Player(0)->player.StatisticaTeam[Classica].Completate, 1);

    // The last game of the manche closes it with its score, and the way out of the table.
    ASSERT_TRUE(World().RunUntil([&] { return Player(1).Popup<FineSessioneManager>() != nullptr; }));
    Window window(World(), Player(1));
    // An advertisement may lie over the popup, so it is closed before the window is read. The
    // failure check keeps a stuck one from looping for ever.
    while (Player(1).GetApp().ads.Showing() && !HasFailure())
        window.PressEscape();
    EXPECT_EQ(window.Text("Punti"), Grouped(500 + chips));
    EXPECT_TRUE(window.Shows("Torneo a squadre · Classica"));
    window.Screenshot("session-end");
    window.Click("OnClickClose");
    EXPECT_TRUE(World().RunUntilScene(Player(1), "TavoliTeam"));
    EXPECT_FALSE(Player(0).Popup<FineSessioneManager>());
}

// Follows the five after one game: seats 0 and 1 play on, seat 2 lacks the chips, seat 3 is
// expelled and seat 4 makes no choice.
TEST_F(Table, AfterAGameEachPlayerGoesHisOwnWayOnceOneIsExpelled)
{
    Open();
    PlayToTheEndOfMatch();
    End(1).OnClickContinua();
    End(2).OnClickKickPlayer(3);
    World().Run(0.1);
    EXPECT_TRUE(Player(3).Rooms().InRoom()) << "only the master may expel";

    // The name is copied now, since the expelled player must later have this very room on his list
    // of unwelcome tables.
    const QString room = Player(0).Rooms().CurrentRoom().name;
    {
        Window window(World(), Player(3));
        End(0).OnClickKickPlayer(3);
        ASSERT_TRUE(World().RunUntil([&] { return Player(3).Popup<Indesiderato>() != nullptr; }, 1));
        // He may only go; nobody waits for him.
        EXPECT_TRUE(window.IsVisible("OnClickEsci"));
        EXPECT_FALSE(window.IsVisible("OnClickContinua"));
        EXPECT_FALSE(window.Shows("In attesa degli altri giocatori"));
    }
    World().Run(1);
    EXPECT_TRUE(Player(3)->dialogs.TavoliIndesiderato.contains(room));
    EXPECT_EQ(Player(3).SceneName(), "Tavoli");
    EXPECT_EQ(Player(1).SceneName(), "Salotto") << "he was waiting for the next game";

    End(0).OnClickContinua();
    EXPECT_EQ(Player(0).SceneName(), "Salotto");
    // One chip below twenty times PostaChips: with 100 that is 1999 instead of 2000, so continuing
    // leads to the menu and not to another game.
    Player(2)->currencies.Chips.SetValue(20 * options.PostaChips - 1);
    End(2).OnClickContinua();
    EXPECT_TRUE(World().RunUntilScene(Player(2), "Menu", 2.1));
    EXPECT_TRUE(World().RunUntilScene(Player(4), "Tavoli", 60)) << "he never chose";
}

} // namespace
} // namespace zarn::test
