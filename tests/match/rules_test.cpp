/*
 * Checks the rules of a five-seat card game by sending it events and looking at the verdict and
 * the state left behind. Auction builds a game ready for bidding, and Called takes it on to the
 * point where seat 0 has won and holds a chosen hand. Bid, Pass, Play and Take then act for
 * whichever seat the state says must move, so a test reads as a sequence of moves in turn order.
 * Events sent straight through Apply are used where the seat, the name or the contents matter. A
 * few tests call pure helpers on plain lists of cards and need no game.
 */
#include "rules/match/asta.h"
#include "rules/match/compagno.h"
#include "rules/match/gioco.h"
#include "rules/match/risultato.h"

namespace zarn::test {
namespace {

using enum VarianteGioco;
using enum CardChiamaDue;
using enum Seme;
using enum TipoGiocatore;
using Carte = std::vector<Carta>;

// Ids start at 1 and slots at 0. The mapping holds only because Auction lays the deck out in id
// order, so the card with id 1 sits in slot 0.
DeckSlot SlotOf(Carta carta)
{
    return DeckSlot(carta.Id() - 1);
}

/// A game with the deck in the order of its ids, dealt by seat 4 and at the start of its auction.
Partita Auction(VarianteGioco variante, int startAsta = 61)
{
    // The results of Apply are ignored here, so a refused setup event shows up only as a failed
    // expectation in the test that uses the game.
    Partita partita;
    partita.variante = variante;
    partita.opzioni = {.StartAsta = startAsta, .Mani = variante == Monte ? 7 : 8};
    // The deal must match the number of tricks: seven tricks for five seats use 35 cards and leave
    // five for the kitty in Monte, while eight use all 40.
    partita.opzioni.CarteDaDividere = partita.opzioni.Mani * SeatCount;
    Carte deck;
    for (int id = 1; id <= CarteNelMazzo; ++id)
        deck.push_back(*Carta::FromId(id));
    Apply(partita, Seat{0}, eventi::NuovaPartita{4, CardsToString(deck)});
    for (const Seat seat : AllSeats)
        Apply(partita, seat, eventi::EndDividiCarte{});
    Apply(partita, Seat{0}, eventi::StartVariante{});
    return partita;
}

// The event is built for the seat on turn and sent from it, so a false result is about the offer
// or the phase, not about who sent it.
bool Bid(Partita& partita, Offerta offerta)
{
    return Apply(partita, partita.turno, ChiamoOf(partita, partita.turno, offerta));
}

bool Pass(Partita& partita)
{
    return Apply(partita, partita.turno, PassoOf(partita, partita.turno));
}

bool Play(Partita& partita, Carta carta)
{
    // The event carries the slot and not the card, together with the current trick and the seat.
    // Whether the seat holds that slot is left to Apply.
    return Apply(partita, partita.turno,
                 eventi::TiraCarta{partita.ManoAttuale(), int(partita.turno), int(SlotOf(carta))});
}

bool Take(Partita& partita)
{
    // The winner is worked out from the cards on the table, so this must run once the trick is
    // complete and before anything clears it.
    const Seat taker = GiocataVincente(partita).seat;
    return Apply(partita, taker, eventi::RaccogliCarte{int(taker), partita.ManoAttuale(), ContaPuntiPresi(partita)});
}

/// Seat 0 has won the auction, and the seats hold just these cards.
Partita Called(VarianteGioco variante, Offerta offerta, const std::array<Carte, SeatCount>& hands)
{
    // Chiama Due opens one above its start, so a start of 60 lets the tests bid 61 there as they
    // do in the other variants.
    Partita partita = Auction(variante, variante == ChiamaDue ? 60 : 61);
    Bid(partita, offerta);
    // Seat 0 opens the bidding, so four passes leave him as the only bidder and end the auction.
    for (int passes = 0; passes < 4; ++passes)
        Pass(partita);
    // Hands are replaced only after the auction, which therefore runs on the full deal. Seats left
    // out of the list end up with no cards, and the deck itself keeps its order.
    for (const Seat seat : AllSeats) {
        partita[seat].carte.clear();
        std::ranges::transform(hands[std::size_t(seat)], std::back_inserter(partita[seat].carte), SlotOf);
    }
    return partita;
}

TEST(Auction, EndsWhenOneBidderIsLeftAndIsRepeatedWhenNoneIs)
{
    Partita partita = Auction(Classica, 71);
    EXPECT_FALSE(Bid(partita, {70}));
    EXPECT_FALSE(Bid(partita, {119}));
    // Seat 0 bids 71 and seat 1 passes, so seat 2 is next. He may not repeat 71 but may raise to
    // 80.
    EXPECT_TRUE(Bid(partita, {71}) && Pass(partita));
    EXPECT_FALSE(Bid(partita, {71}));
    EXPECT_TRUE(Bid(partita, {80}) && Pass(partita) && Pass(partita));
    // After seats 3 and 4 pass, the turn comes round to seat 0, who is still in. Once he passes
    // too, seat 2 is alone and must choose a partner.
    EXPECT_TRUE(partita.IsTurnOf(Seat{0}, Fase::Asta));
    EXPECT_TRUE(Pass(partita));
    EXPECT_TRUE(partita.IsTurnOf(Seat{2}, Fase::Compagno));
    EXPECT_EQ(partita.chiamataAttuale, 80);

    partita = Auction(Classica);
    // Nobody has bid, so four passes leave seat 4 on turn without making him the winner. He can
    // then only declare that all have passed, not throw in his hand.
    EXPECT_TRUE(Pass(partita) && Pass(partita) && Pass(partita) && Pass(partita));
    EXPECT_FALSE(Apply(partita, Seat{4}, eventi::Pezzente{4}));
    EXPECT_TRUE(Apply(partita, Seat{4}, eventi::HannoPassatoTutti{4}));
    EXPECT_EQ(partita.fase, Fase::Ridistribuzione);
}

TEST(Auction, AMoveCountsOnlyFromTheSeatWhoseTurnItIsAndInItsName)
{
    Partita partita = Auction(Classica);
    // Seat 1 holds no points, so that he may throw the deal in at his turn.
    partita[Seat{1}].carte.clear();
    for (int slot = 20; slot < 28; ++slot)
        partita[Seat{1}].carte.push_back(DeckSlot(slot));
    // Copying into the base type keeps just the shared state, which is compared further down to
    // prove that refused events change nothing.
    const StatoPartita before = partita;
    const eventi::Chiamo bid = ChiamoOf(partita, Seat{0}, {62});
    const eventi::Passo pass = PassoOf(partita, Seat{0});
    // The first two events are seat 0's own but arrive from seat 1. The next two are honest about
    // their sender but come out of turn.
    EXPECT_FALSE(Apply(partita, Seat{1}, bid));
    EXPECT_FALSE(Apply(partita, Seat{1}, pass));
    EXPECT_FALSE(Apply(partita, Seat{1}, ChiamoOf(partita, Seat{1}, {62})));
    EXPECT_FALSE(Apply(partita, Seat{1}, eventi::Pezzente{1}));
    // Here the sender is on turn, but the event names another player, so checking the turn alone
    // would let it through.
    EXPECT_FALSE(Apply(partita, Seat{0}, eventi::Chiamo{bid.IDPLAYER + 1, 62, 0, bid.NEXTPLAYER}));
    EXPECT_FALSE(Apply(partita, Seat{0}, eventi::Passo{1, pass.NEXTPLAYER, false}));
    EXPECT_TRUE(before == static_cast<const StatoPartita&>(partita));

    ASSERT_TRUE(Pass(partita));
    // It is now seat 1's turn, and the same hand that was refused earlier is accepted, provided
    // the event names him.
    EXPECT_FALSE(Apply(partita, Seat{1}, eventi::Pezzente{0}));
    EXPECT_TRUE(Apply(partita, Seat{1}, eventi::Pezzente{1}));
    EXPECT_EQ(partita.fase, Fase::Ridistribuzione);

    partita = Auction(Classica);
    ASSERT_TRUE(Pass(partita) && Pass(partita) && Pass(partita) && Pass(partita));
    // Seat 4 is on turn, so seat 3 is refused both when he speaks for seat 4 and when he speaks
    // for himself.
    EXPECT_FALSE(Apply(partita, Seat{3}, eventi::HannoPassatoTutti{4}));
    EXPECT_FALSE(Apply(partita, Seat{3}, eventi::HannoPassatoTutti{3}));
    EXPECT_EQ(partita.fase, Fase::Asta);
}

TEST(Auction, ChiamaDueIsBidByRankWhateverTheStartBidAndByPointsAfterTheTwo)
{
    for (const int start : {60, 61}) {
        Partita partita = Auction(ChiamaDue, start);
        // With a start of 60 the bids run 61 with the ace, then 61 with the three, then 61 with
        // the ten, and so on down to the two. Only then does the number rise, to 62 with the two.
        EXPECT_EQ(MinimaOfferta(partita), (Offerta{start + 1, ASSO}));
        EXPECT_TRUE(IsOffertaACarte(partita, MinimaOfferta(partita)));
        EXPECT_TRUE(Bid(partita, {start + 1, TRE}));
        EXPECT_EQ(MinimaOfferta(partita), (Offerta{start + 1, DIECI}));
        // Raising the points is refused while lower ranks can still be bid, even though 62 is more
        // than 61.
        EXPECT_FALSE(Bid(partita, {start + 2, DUE}));
        EXPECT_TRUE(Bid(partita, {start + 1, DUE}));
        EXPECT_EQ(MinimaOfferta(partita), (Offerta{start + 2, DUE}));
        EXPECT_FALSE(IsOffertaACarte(partita, MinimaOfferta(partita)));
    }
}

TEST(PartnerCall, ProposesTheStrongestMissingCardOfTheBestSuit)
{
    const Carte hand{{ASSO, Spade}, {TRE, Spade}, {ASSO, Coppe}, {DUE, Denari}};
    // Spade has both the ace and the three, so it is the best suit, and the ten is the next
    // strongest card the hand lacks.
    EXPECT_EQ(CartaMancante(hand, SemeMigliore(hand)), Carta(DIECI, Spade));
    // Equal suits need a fixed winner. Coppe is preferred although its card comes second in the
    // hand, so the order of the cards does not decide.
    EXPECT_EQ(SemeMigliore(Carte{{TRE, Bastoni}, {TRE, Coppe}}), Coppe);
}

// An empty refusal means the call is allowed. The caller sits at seat 0 and the other hand at seat
// 1, and seats 2 to 4 hold nothing, so seat 1 is the only one who could beat him.
TEST(PartnerCall, LetsACallerNameHisOwnCardOnlyWhenHeCannotLose)
{
    const Carta asso(ASSO, Coppe);
    const struct {
        const char* name;
        VarianteGioco variante;
        Carte caller;
        Carte other;
        std::optional<Rifiuto> refusal;
    } cases[] = {
        {"all higher", Classica, {asso, {TRE, Coppe}}, {{SEI, Coppe}}, {}},
        {"one lower", Classica, {asso, {DUE, Coppe}}, {{SEI, Coppe}}, Rifiuto::TeStesso},
        {"another suit", Classica, {asso, {ASSO, Spade}}, {{SEI, Coppe}}, Rifiuto::TeStesso},
        {"nobody else has the suit", Classica, {asso, {ASSO, Spade}}, {{SEI, Spade}}, {}},
        {"never in Chiama Due", ChiamaDue, {asso, {TRE, Coppe}}, {{SEI, Spade}}, Rifiuto::TeStesso},
        {"all four of the rank in Chiama Due",
         ChiamaDue,
         {asso, {ASSO, Denari}, {ASSO, Spade}, {ASSO, Bastoni}},
         {{TRE, Coppe}},
         {}},
        {"any trumps in Monte", Monte, {asso, {SEI, Coppe}}, {{TRE, Coppe}}, {}},
        {"another suit in Monte", Monte, {asso, {SEI, Spade}}, {}, Rifiuto::TeStesso},
    };
    for (const auto& [name, variante, caller, other, refusal] : cases)
        EXPECT_EQ(RifiutoOf(Called(variante, {61}, {caller, other}), asso), refusal) << name;
    // All five hands are empty here, so the refusal cannot come from a card that a player holds.
    EXPECT_EQ(RifiutoOf(Called(Monte, {81}, {}), {DUE, Coppe}), Rifiuto::AlMonte);
}

TEST(PartnerCall, AChiamaDueCallerWithAllFourOfHisRankCallsOneAndPlaysAlone)
{
    const Carte aces{{ASSO, Denari}, {ASSO, Coppe}, {ASSO, Spade}, {ASSO, Bastoni}};
    Partita partita = Called(ChiamaDue, {61, ASSO}, {aces, Carte{{TRE, Coppe}}});
    // The auction was won with the ace, so a three is refused, although seat 1 holds it and could
    // be a partner.
    EXPECT_FALSE(Apply(partita, Seat{0}, eventi::ConfermaPaloChiamaDue{0, Carta(TRE, Coppe).Id()}));
    ASSERT_TRUE(Apply(partita, Seat{0}, eventi::ConfermaPaloChiamaDue{0, Carta(ASSO, Coppe).Id()}));
    ASSERT_TRUE(partita.IsTurnOf(Seat{0}, Fase::Gioco));
    ASSERT_TRUE(Play(partita, {ASSO, Coppe}));
    EXPECT_EQ(partita[Seat{0}].ruolo, SuperChimante);
}

TEST(Kitty, AnExchangeMustBeAPermutationAndTheLastTrickTakesThePoints)
{
    Partita partita = Auction(Monte, 81);
    ASSERT_TRUE(Bid(partita, {81}) && Pass(partita) && Pass(partita) && Pass(partita) && Pass(partita));
    const Carta called(ASSO, Coppe);
    Partita copied = partita;
    // Slot 39 now repeats the card of slot 0, so one card is missing and another appears twice.
    copied.mazzo[39] = copied.mazzo[0];
    EXPECT_FALSE(Apply(partita, Seat{0}, ConfermaMonteOf(copied, called)));
    eventi::ConfermaCompagnoMonte trailing = ConfermaMonteOf(partita, called);
    trailing.CARTEDELMONTE += "7;";
    EXPECT_FALSE(Apply(partita, Seat{0}, trailing));

    Partita exchanged = partita;
    // A swap keeps each card exactly once, which is what makes this exchange acceptable.
    std::swap(exchanged.mazzo[39], exchanged.mazzo[0]);
    ASSERT_TRUE(Apply(partita, Seat{0}, ConfermaMonteOf(exchanged, called)));
    // The inner loop plays until the trick is full and the phase changes; Take then reopens play,
    // except after the last trick. The assertions also stop the loops, since a refused move would
    // otherwise repeat forever.
    while (partita.fase == Fase::Gioco) {
        // Adding 1 to the slot undoes SlotOf, so Play sends the very same slot. This stays right
        // after the exchange, when slots 0 and 39 no longer hold the cards of their ids.
        while (partita.fase == Fase::Gioco)
            ASSERT_TRUE(Play(partita, *Carta::FromId(int(partita[partita.turno].carte.front()) + 1)));
        // Whatever the count holds beyond the trick's own cards comes from the kitty. It must be 0
        // for tricks 0 to 5 and 11 for trick 6, and it has to be read before Take.
        const int kitty = ContaPuntiPresi(partita) - PuntiOf(partita.CarteDi(partita.mani.back()));
        EXPECT_EQ(kitty, partita.ManoAttuale() == 6 ? 11 : 0);
        ASSERT_TRUE(Take(partita));
    }
    EXPECT_EQ(partita.mani.size(), 7);
}

TEST(GiroMorto, ACardThatWouldSinkTheCallIsBarredUnlessThereIsNoOther)
{
    // The ace and the three put 21 points on the table before seat 2 plays. A call of 90 leaves
    // the others at most 120 - 90 = 30.
    const auto afterTwentyOne = [](const Carte& third) {
        Partita partita = Called(GiroMorto, {90}, {Carte{{ASSO, Denari}}, Carte{{TRE, Denari}}, third});
        Play(partita, {ASSO, Denari});
        Play(partita, {TRE, Denari});
        return partita;
    };
    // The three would make 31 and sink the call, while the ten makes 25. As a harmless card
    // exists, the call may not be lowered.
    Partita partita = afterTwentyOne({{TRE, Coppe}, {DIECI, Coppe}});
    EXPECT_FALSE(ChiamataScalata(partita, Seat{2}));
    EXPECT_FALSE(Play(partita, {TRE, Coppe}));
    EXPECT_TRUE(Play(partita, {DIECI, Coppe}));

    // Both cards go over 30, with totals of 31 and 32. The call must drop just far enough for the
    // cheaper one: 89 allows 31, so the three can be played and the ace still cannot, and 61 is
    // refused as too low.
    partita = afterTwentyOne({{TRE, Coppe}, {ASSO, Coppe}});
    EXPECT_FALSE(Play(partita, {TRE, Coppe})) << "before the call is lowered";
    EXPECT_FALSE(Apply(partita, Seat{2}, eventi::ScalaChiamata{61}));
    EXPECT_TRUE(Apply(partita, Seat{2}, eventi::ScalaChiamata{89}));
    EXPECT_FALSE(Play(partita, {ASSO, Coppe}));
    EXPECT_TRUE(Play(partita, {TRE, Coppe}));
}

TEST(GiroMorto, TheCalledSuitDecidesTheFirstTrickAndALostOneCanEndTheGame)
{
    const Carte trick{{ASSO, Denari}, {SEI, Denari}, {DUE, Spade}, {SETTE, Denari}, {SEI, Coppe}};
    // The trick is worth 11 and is lost to seat 2. A call of 109 can spare exactly 11 points and
    // goes on, while 110 can spare only 10 and is over at once.
    for (const int call : {109, 110}) {
        Partita partita = Called(
            GiroMorto, {call},
            {Carte{trick[0]}, Carte{trick[1], {ASSO, Spade}}, Carte{trick[2]}, Carte{trick[3]}, Carte{trick[4]}});
        for (const Carta carta : trick)
            ASSERT_TRUE(Play(partita, carta));
        // Both cards lie on the table but only the first is refused, so having been played is not
        // enough to bar a card.
        EXPECT_EQ(RifiutoOf(partita, {DUE, Spade}), Rifiuto::CartaATerra);
        EXPECT_FALSE(RifiutoOf(partita, {SEI, Coppe}));
        // Spade becomes trump after all five cards are down, so seat 2's two beats the ace that
        // was led.
        ASSERT_TRUE(Apply(partita, Seat{0}, eventi::ConfermaCompagno{0, Carta(ASSO, Spade).Id()}));
        ASSERT_TRUE(Take(partita));
        EXPECT_EQ(partita[Seat{2}].punti, 11);
        EXPECT_EQ(partita.fase, call == 110 ? Fase::Finita : Fase::Gioco);
        // When the game ends here, seat 1 still has the called ace in hand, and the caller is
        // counted as alone with the remaining 120 - 11 = 109 points.
        EXPECT_EQ(partita[Seat{0}].ruolo, call == 110 ? SuperChimante : Chiamante);
        EXPECT_EQ(partita[Seat{0}].punti, call == 110 ? 109 : 0);
    }
}

TEST(Trick, IsTakenOnlyByItsWinnerWithItsOwnPoints)
{
    const Carte trick{{ASSO, Denari}, {TRE, Denari}, {DUE, Coppe}, {SETTE, Denari}, {SEI, Coppe}};
    Partita partita =
        Called(Classica, {70}, {Carte{trick[0]}, Carte{trick[1]}, Carte{trick[2]}, Carte{trick[3]}, Carte{trick[4]}});
    // No seat holds the called card and no trump is played, so the highest card of the led suit
    // wins: seat 0's ace, with 11 + 10 = 21 points.
    ASSERT_TRUE(Apply(partita, Seat{0}, eventi::ConfermaCompagno{0, Carta(ASSO, Spade).Id()}));
    for (const Carta carta : trick)
        ASSERT_TRUE(Play(partita, carta));
    ASSERT_EQ(partita.fase, Fase::Presa);

    // The take lists the seat, the trick and the points. The last three rows each break a single
    // condition of the accepted event below, so each check is tested by itself.
    const struct {
        const char* name;
        Seat from;
        eventi::RaccogliCarte take;
    } refused[] = {
        {"by another seat", Seat{1}, {1, 0, 21}},
        {"in the winner's name", Seat{1}, {0, 0, 21}},
        {"with other points", Seat{0}, {0, 0, 20}},
        {"of another trick", Seat{0}, {0, 1, 21}},
    };
    for (const auto& c : refused)
        EXPECT_FALSE(Apply(partita, c.from, c.take)) << c.name;
    EXPECT_EQ(partita.fase, Fase::Presa);
    ASSERT_TRUE(Apply(partita, Seat{0}, eventi::RaccogliCarte{0, 0, 21}));
    EXPECT_EQ(partita[Seat{0}].punti, 21);
    EXPECT_TRUE(partita.IsTurnOf(Seat{0}, Fase::Gioco));
}

TEST(Trick, ATrumpThatBeatsTheBestTrumpSoFarIsMarked)
{
    // The last card of each list is the one judged. It must be a trump and beat an earlier trump,
    // so the first trump in a trick does not count, nor does anything while no trump is set.
    const struct {
        const char* name;
        Carte trick;
        std::optional<Seme> briscola;
        bool ammazzata;
    } cases[] = {
        {"a higher trump over a lower", {{ASSO, Denari}, {SETTE, Spade}, {TRE, Spade}}, Spade, true},
        {"a lower trump under a higher", {{ASSO, Denari}, {TRE, Spade}, {SETTE, Spade}}, Spade, false},
        {"the first trump of the trick", {{ASSO, Denari}, {DUE, Coppe}, {TRE, Spade}}, Spade, false},
        {"a trump led and beaten", {{SETTE, Spade}, {DUE, Coppe}, {ASSO, Spade}}, Spade, true},
        {"before anything is trump", {{SETTE, Spade}, {DUE, Coppe}, {ASSO, Spade}}, std::nullopt, false},
        {"the lead", {{TRE, Spade}}, Spade, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsAmmazzata(c.trick, c.trick.size() - 1, c.briscola), c.ammazzata) << c.name;
}

TEST(LayDown, IsOfferedOnlyToACallerWhoseTrumpsTakeEveryTrick)
{
    // Calling this card makes Spade trump. Only in the last row does anyone hold it, so only there
    // does seat 1 become the partner.
    const Carta called(NOVE, Spade);
    const struct {
        const char* name;
        Carte caller;
        Carte other;
        bool offered;
    } cases[] = {
        {"the three best", {{ASSO, Spade}, {TRE, Spade}, {DIECI, Spade}}, {{SETTE, Spade}}, true},
        {"the third can be beaten", {{ASSO, Spade}, {TRE, Spade}, {OTTO, Spade}}, {{DIECI, Spade}}, false},
        {"no trump is out", {{SEI, Spade}, {DUE, Spade}}, {{ASSO, Coppe}}, true},
        {"a card that is no trump", {{ASSO, Spade}, {ASSO, Coppe}}, {{DUE, Coppe}}, false},
        {"the partner's card makes up for it", {{ASSO, Spade}, {ASSO, Coppe}}, {called, {DUE, Spade}}, true},
    };
    for (const auto& [name, caller, other, offered] : cases) {
        Partita partita = Called(Classica, {61}, {caller, other});
        ASSERT_TRUE(Apply(partita, Seat{0}, eventi::ConfermaCompagno{0, called.Id()})) << name;
        // This is read before the event, which may change the hands.
        const bool partnerHoldsIt = partita.Holds(Seat{1}, called);
        EXPECT_EQ(Apply(partita, Seat{0}, eventi::ShowCalamano{0}), offered) << name;
        // An accepted lay-down gives the caller the points of both hands at once. With the ace,
        // three and ten against a seven that is 11 + 10 + 4 + 0 = 25.
        EXPECT_EQ(partita[Seat{0}].punti, offered ? PuntiOf(caller) + PuntiOf(other) : 0) << name;
        EXPECT_EQ(partita[Seat{1}].ruolo, offered && partnerHoldsIt ? Compagno : None) << name;
    }
}

TEST(Result, PaysEachRoleItsStakes)
{
    // The stakes of the five seats add up to zero: with a partner, 2 + 1 - 3 = 0, and alone, -4 +
    // 4 = 0. The third value stands for every seat that is neither caller nor partner. A call of
    // 95 is 14 above 81 and doubles the stake, while 85 is only 4 above and leaves it single.
    const struct {
        const char* name;
        VarianteGioco variante;
        int startAsta;
        int call;
        int points;
        bool alone;
        std::array<int, 3> callerSecondThird;
    } cases[] = {
        {"exactly the call", Classica, 61, 65, 65, false, {2, 1, -1}},
        {"one short", Classica, 61, 61, 60, false, {-2, -1, 1}},
        {"under sixty", Classica, 61, 61, 59, false, {-4, -2, 2}},
        {"every point, twenty above", Classica, 61, 81, 120, false, {12, 6, -6}},
        {"a table of 91 counts from 81", GiroMorto, 91, 95, 95, false, {4, 2, -2}},
        {"Monte counts from 81", Monte, 61, 85, 90, false, {2, 1, -1}},
        {"alone", Classica, 61, 70, 69, true, {-4, 1, 1}},
    };
    for (const auto& [name, variante, startAsta, call, points, alone, stakes] : cases) {
        Partita partita = Auction(variante, startAsta);
        partita.chiamataAttuale = call;
        // Assigning the whole seat resets its other fields too. Only the caller gets points, since
        // the outcome is judged by comparing his total with the call.
        partita[Seat{0}] = {.ruolo = alone ? SuperChimante : Chiamante, .punti = points};
        partita[Seat{1}].ruolo = alone ? None : Compagno;
        EXPECT_EQ((std::array{Poste(partita, Seat{0}), Poste(partita, Seat{1}), Poste(partita, Seat{2})}), stakes)
            << name;
    }
}

} // namespace
} // namespace zarn::test
