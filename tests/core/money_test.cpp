/*
 * Follows gems and chips through the two places that hold them, the client's counters and the
 * server's balances. An entry is taken from the counters alone; the settlement of the game moves
 * the server's balances and must leave both sides equal. The tests settle games in each way, then
 * make requests fail or lose their replies and check when the client reads the balances again. The
 * last test covers the multiplier that turns bid, role and points into a number of stakes.
 */
#include "rules/stakes.h"
#include "support/server/recorded_games.h"
#include "support/window/window.h"

namespace zarn::test {
namespace {

using testing::IsSupersetOf;
using testing::Pair;

struct Money : testing::Test {
    /// Pays the entry of a Starter table on the local counters.
    void Enter()
    {
        // Entry and deposit in gems are taken as one sum. The two seconds let the counters reach
        // their new values before a test reads them.
        client->cloud.VersaDiritto(match, posta.IngressoGemme + posta.CauzioneGemme, posta.IngresssoChips);
        world.Run(2);
    }

    World world;
    Client& client = world.AddPlayer("Anna");
    // Taken before any test moves money, so the expected amounts can be written as differences
    // from it.
    const Amounts start = World::Counters(client);
    // Must stay above posta, whose initializer looks up the stakes with this variant and mode.
    const MatchRef match{VarianteGioco::Classica, ModalitaGioco::Starter, "tavolo", 3};
    const ImpostazioniPosta posta = client->title.FindMode(match.Variante, match.Modalita)->Posta;
};

TEST_F(Money, OverlappingChangesOfOneCounterAllCount)
{
    VirtualCurrencyManager& gemme = client->currencies.Gemme;
    gemme.SetValue(100);
    gemme.Incrementa(1000);
    world.Run(0.5);
    // Arrives while the first change is still running. The target adds up both, 100 + 1000 - 1500
    // = -400, although the amount shown has not moved yet. A counter may go below zero.
    gemme.Decrementa(1500);
    EXPECT_EQ(gemme.Amount(), 100);
    EXPECT_EQ(gemme.Target(), -400);
    world.Run(2);
    EXPECT_EQ(gemme.Amount(), -400);
}

TEST_F(Money, TheEntryMovesOnlyTheCountersAndIsRecordedWithTheBalancesBefore)
{
    client->cloud.VersaDiritto(match, 1015, 10000);
    world.Run(2);
    EXPECT_EQ(World::Counters(client), (Amounts{start.Gemme - 1015, start.Chips - 10000, start.Gettoni}));
    // The server is not told to take the entry; it learns of it with the settlement.
    EXPECT_EQ(world.ServerBalances(client), start);
    EXPECT_THAT(client.http.LastFields("WriteEvent.php"),
                IsSupersetOf({Pair("TITOLO", "VERSA DIRITTO"), Pair("GEMME", "-1015"), Pair("CHIPS", "-10000"),
                              Pair("VARIANTE", "Classica"), Pair("IDMATCH", "3")}));
    // The event carries the balance from before the entry, not the one that is left after it.
    EXPECT_EQ(client.http.LastFields("WriteEvent.php")["GEMME_ATTUALI"], QString::number(start.Gemme));
}

TEST_F(Money, EverySettlementBringsTheCountersBackToTheServersBalances)
{
    CloudManager& cloud = client->cloud;
    const int stake = posta.PostaChips;
    // The request has already been issued when this runs, yet the balances read here are still the
    // old ones, because the server answers only while the world runs inside Await. The expected
    // changes are therefore measured from before the entry: a deposit that comes back does not
    // appear in them.
    const auto expectSettled = [&](const Future<bool>& call, int gemme, int chips) {
        const Amounts before = world.ServerBalances(client);
        EXPECT_TRUE(world.Await(call));
        world.Run(2);
        EXPECT_EQ(world.ServerBalances(client), (Amounts{before.Gemme + gemme, before.Chips + chips, before.Gettoni}));
        EXPECT_EQ(World::Counters(client), world.ServerBalances(client));
    };
    const auto game = [&](int idMatch) { return MatchRef{match.Variante, match.Modalita, match.IdTavolo, idMatch}; };
    // The games as the server refereed them, at a table with the mode's stakes.
    OpzioniTavoloModel options;
    options.StartAsta = 81;
    options.IngressoGemme = posta.IngressoGemme;
    options.IngressoChips = posta.IngresssoChips;
    options.CashBackGemme = posta.CashBackGemme;
    options.PostaChips = stake;
    options.CauzioneGemme = posta.CauzioneGemme;
    // Outcome, stakes and cash-backs for games 1 to 3. The order matters, as the position becomes
    // the match id that the settlements below refer to.
    const std::vector<std::tuple<server::SeatOutcome, int, int>> outcomes{{server::SeatOutcome::Won, 2, 1},
                                                                          {server::SeatOutcome::WonByAbandonment, 1, 0},
                                                                          {server::SeatOutcome::Lost, -1, 0}};
    for (int idMatch = 1; const auto& [outcome, stakes, cashBacks] : outcomes) {
        RecordGame(world.server.Get().db,
                   {.table = match.IdTavolo,
                    .game = idMatch,
                    .idMatch = idMatch,
                    .variante = match.Variante,
                    .modalita = match.Modalita,
                    .options = options,
                    .seats = {{.player = client.Id(), .outcome = outcome, .stakes = stakes, .cashBacks = cashBacks}},
                    .ending = server::GameEnding::Result});
        ++idMatch;
    }

    Enter();
    // A full win returns the gems of the entry and adds the cash-back. In chips it brings two
    // stakes less the entry, which is not given back.
    expectSettled(cloud.Vittoria(game(1), posta.CauzioneGemme, posta.IngressoGemme, posta.CashBackGemme, 2 * stake,
                                 posta.IngresssoChips),
                  posta.CashBackGemme, 2 * stake - posta.IngresssoChips);
    Enter();
    expectSettled(
        cloud.VittoriaAbbandono(game(2), posta.CauzioneGemme, posta.IngressoGemme, stake, posta.IngresssoChips), 0,
        stake - posta.IngresssoChips);
    Enter();
    // The loser gets only the deposit back, so the gem entry is lost, and in chips both the stake
    // and the entry.
    expectSettled(cloud.Sconfitta(game(3), posta.CauzioneGemme, posta.IngressoGemme, stake, posta.IngresssoChips),
                  -posta.IngressoGemme, -stake - posta.IngresssoChips);
    auto record = client.http.LastFields("WriteEvent.php");
    // The event lists what this settlement moves on the counters, the deposit back and the stake
    // out. The entry was recorded by its own event.
    EXPECT_EQ(record["GEMME"].toInt(), posta.CauzioneGemme);
    EXPECT_EQ(record["CHIPS"].toInt(), -stake);

    Enter();
    // A refund needs no refereed game: match 4 was never recorded, and the counters still return
    // to the server's balances.
    cloud.Rimborso(game(4), posta.CauzioneGemme, posta.IngressoGemme, posta.IngresssoChips);
    world.Run(2);
    EXPECT_EQ(World::Counters(client), world.ServerBalances(client));
}

TEST_F(Money, AFailedDebitMovesNothingAndIsReportedAsAskedFor)
{
    client.http.Fail("COMPRA_AVATAR_4104");
    EXPECT_FALSE(world.Await(client->cloud.CompraAvatar(1000)));
    world.Run(2);
    EXPECT_EQ(World::Counters(client), start);
    // A failed purchase is reported with the amount as it was requested, without the minus sign
    // that events give to money going out.
    EXPECT_EQ(client.http.LastFields("WriteError.php")["GEMME"], "1000");
    EXPECT_TRUE(client.http.Sent("WriteEvent.php").empty());
}

TEST_F(Money, ACreditWhoseReplyWasLostIsReadAgainAwayFromTheTables)
{
    // The server adds the 100 but the client sees a failure, so the two sides are now 100 apart.
    client.http.LoseReply("WIN_SOLITARIO_4104");
    EXPECT_FALSE(world.Await(client->cloud.WinSolitario(100)));
    world.Run(2);
    EXPECT_EQ(World::Counters(client).Gemme, start.Gemme);
    ASSERT_EQ(world.ServerBalances(client).Gemme, start.Gemme + 100);
    client.http.Heal();

    // A movement that crosses the reading would count twice, so the reading is dropped.
    client.http.Delay("GetInventory", 2);
    // Loading the menu starts the delayed reading, and the 25 gems arrive before its answer.
    client->navigator.LoadScene("Menu");
    const Future<bool> video = client->cloud.FreeGemme(25);
    EXPECT_TRUE(world.Await(video));
    world.Run(3);
    // The counter has the 25 but not yet the missing 100, which shows that the late reading was
    // not applied.
    EXPECT_EQ(World::Counters(client).Gemme, start.Gemme + 25);

    client.http.Heal();
    // A second visit reads again with nothing in between, and the counter catches up to start +
    // 100 + 25.
    client->navigator.LoadScene("Menu");
    world.Run(2);
    EXPECT_EQ(World::Counters(client), world.ServerBalances(client));
    EXPECT_EQ(World::Counters(client).Gemme, start.Gemme + 125);

    // Once they agree, the menu no longer asks.
    client.http.ForgetSent();
    client->navigator.LoadScene("Menu");
    world.Run(2);
    EXPECT_TRUE(client.http.Sent("GetInventory").empty());
}

TEST_F(Money, ARefusedSettlementBringsTheCountersBackToTheServersBalancesAtTheTableOnceNoEntryStandsOnThem)
{
    CloudManager& cloud = client->cloud;
    const auto refusedWin = [&] {
        // A game that the server never recorded: nothing moves there, and the entry stays off the counters.
        return cloud.Vittoria(match, posta.CauzioneGemme, posta.IngressoGemme, posta.CashBackGemme,
                              2 * posta.PostaChips, posta.IngresssoChips);
    };
    Enter();
    EXPECT_FALSE(world.Await(refusedWin()));
    // With no other entry open, the refusal makes the client read the balances at once, which also
    // gives the entry back.
    world.Run(3);
    EXPECT_EQ(World::Counters(client), world.ServerBalances(client)) << "without going back to the menu";

    // The next game's entry is paid before the refusal comes: a reading then would give it back, so there is none
    // yet, and both entries are still off the counters.
    Enter();
    // The order is the point of this part: the settlement is sent, the next entry is paid, and
    // only then does the refusal arrive.
    const Future<bool> refused = refusedWin();
    cloud.VersaDiritto(match, posta.IngressoGemme + posta.CauzioneGemme, posta.IngresssoChips);
    EXPECT_FALSE(world.Await(refused));
    world.Run(3);
    const Amounts server = world.ServerBalances(client);
    const int entries = 2;
    EXPECT_EQ(World::Counters(client), (Amounts{server.Gemme - entries * (posta.IngressoGemme + posta.CauzioneGemme),
                                                server.Chips - entries * posta.IngresssoChips, server.Gettoni}));
    // Its settlement is refused too, and then nothing stands on the counters alone.
    EXPECT_FALSE(world.Await(refusedWin()));
    world.Run(3);
    EXPECT_EQ(World::Counters(client), world.ServerBalances(client));
}

TEST_F(Money, AvailabilityIsTheServersWordAndAnErrorMeansNo)
{
    // Changes the server's side alone. Exactly 50 out of 50 is enough, 51 is not, and when the
    // request fails even 1 counts as not available.
    world.server.SetBalance(client.Id(), GemmeCode, 50);
    EXPECT_TRUE(world.Await(client->currencies.Gemme.IsDisponibile(50)));
    EXPECT_FALSE(world.Await(client->currencies.Gemme.IsDisponibile(51)));
    client.http.Fail("GetInventory");
    EXPECT_FALSE(world.Await(client->currencies.Gemme.IsDisponibile(1)));
}

TEST(StakeMultiplier, FollowsTheBidTheRoleAndThePoints)
{
    using enum VarianteGioco;
    using enum TipoGiocatore;
    // For the players who are not calling, each full ten points of the bid above the base add one
    // stake, held between 1 and 3. With base 61 a bid of 70 gives 1, 71 gives 2, and 118 would
    // give 6 but stops at 3. Giro Morto and Monte count from 81 whatever their minimum is: 91
    // gives 2, 90 gives 1, and 61 lies below the base but still gives 1. A caller gets 2 with 60
    // points and 4 with 59, so 60 itself does not double.
    const struct {
        const char* name;
        VarianteGioco variante;
        int minima, chiamata;
        TipoGiocatore ruolo;
        int punti, expected;
    } cases[] = {
        {"nine above the minimum", Classica, 61, 70, Avversario, 70, 1},
        {"ten above the minimum", Classica, 61, 71, Compagno, 70, 2},
        {"never above three", Classica, 61, 118, Avversario, 70, 3},
        {"Giro Morto counts 91 from 81", GiroMorto, 91, 91, Avversario, 95, 2},
        {"Monte always counts from 81", Monte, 61, 90, Avversario, 95, 1},
        {"never below one", Monte, 61, 61, Avversario, 70, 1},
        {"the caller with exactly 60", Classica, 61, 61, Chiamante, 60, 2},
        {"under 60 doubles", Classica, 61, 61, Chiamante, 59, 4},
        {"a lone caller's sweep", Classica, 61, 61, SuperChimante, 120, 8},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetMoltiplicatoreGiocatore(c.variante, c.ruolo, c.punti, c.chiamata, c.minima), c.expected) << c.name;
}

} // namespace
} // namespace zarn::test
