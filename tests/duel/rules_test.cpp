/*
 * Checks the two-player card rules and the match score directly, with no server, room or client.
 * Each deal test builds a known deck, then repeats the cycle the deal expects: two plays, a take,
 * and draws until none is due. The score test needs no cards and feeds in leg totals by hand.
 */
#include "rules/duel/briscola_score.h"

namespace zarn {
namespace {

using enum CardChiamaDue;
using enum Seme;
using testing::ElementsAre;

/// A dealt deck with these cards in these slots. Seat 1 deals, so seat 0 leads.
BriscolaDeal Dealt(const std::map<int, Carta>& placed = {})
{
    DeckOrder deck;
    for (int id = 1; id <= CarteNelMazzo; ++id)
        deck.push_back(*Carta::FromId(id));
    // Swapping instead of overwriting keeps all forty cards distinct, so the card displaced from a
    // slot moves to where the placed one was.
    for (const auto& [slot, carta] : placed)
        std::swap(deck[slot], *std::ranges::find(deck, carta));
    BriscolaDeal deal(deck, Seat(1));
    while (deal.Draw()) {
    }
    return deal;
}

TEST(BriscolaRules, WhoTakesTheTrick)
{
    const struct {
        const char* name;
        Carta lead, answer;
        int winner, points;
        // Set only when a trump answer beats a trump lead; trumping a plain ace leaves it false.
        bool ammazzato;
    } cases[] = {
        {"a trump lead holds", {QUATTRO, Spade}, {ASSO, Coppe}, 0, 11, false},
        {"another plain suit never wins", {DUE, Denari}, {ASSO, Coppe}, 0, 11, false},
        {"a trump takes a plain ace", {ASSO, Coppe}, {QUATTRO, Spade}, 1, 11, false},
        {"the three beats the king", {DIECI, Coppe}, {TRE, Coppe}, 1, 14, false},
        {"a higher trump", {OTTO, Spade}, {NOVE, Spade}, 1, 5, true},
        {"a lower trump", {NOVE, Spade}, {OTTO, Spade}, 0, 5, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Slot 0 fixes the trump suit, here Spade, while 39 and 38 are the first cards dealt to
        // seats 0 and 1.
        BriscolaDeal deal = Dealt({{0, {DUE, Spade}}, {39, row.lead}, {38, row.answer}});
        deal.Play(DeckSlot(39));
        EXPECT_FALSE(deal.Ammazzato());
        deal.Play(DeckSlot(38));
        EXPECT_EQ(deal.GiocatoreChePrende(), Seat(row.winner));
        EXPECT_EQ(deal.PuntiMano(), row.points);
        EXPECT_EQ(deal.Ammazzato(), row.ammazzato);
    }
}

TEST(BriscolaRules, TheWinnerDrawsFirstAndTheLastLoserGetsTheTrump)
{
    BriscolaDeal deal = Dealt();
    EXPECT_THAT(deal.Hand(Seat(0)), ElementsAre(DeckSlot(39), DeckSlot(37), DeckSlot(35)));
    EXPECT_EQ(deal.NumeroCarte(), 34);
    EXPECT_FALSE(deal.MayPlay(Seat(1), DeckSlot(38))) << "out of turn";
    EXPECT_FALSE(deal.MayPlay(Seat(0), DeckSlot(38))) << "not his card";

    for (int taken = 1; taken <= 20; ++taken) {
        deal.Play(deal.Hand(deal.PlayerAt(0)).back());
        deal.Play(deal.Hand(deal.PlayerAt(1)).front());
        const Seat winner = deal.GiocatoreChePrende();
        deal.Take();
        // The 34 cards left after the deal last 17 tricks at two each, so the final three are
        // played from the hand.
        if (taken > 17) {
            EXPECT_FALSE(deal.Draw());
            continue;
        }
        EXPECT_FALSE(deal.MayPlay(winner, deal.Hand(winner).front())) << "before the draw";
        while (deal.Draw()) {
        }
        // After trick 1 the winner draws slot 33 and the loser 32; after trick 17 they draw 1 and
        // 0, the trump card.
        EXPECT_EQ(deal.Hand(winner).back(), DeckSlot(35 - 2 * taken));
        EXPECT_EQ(deal.Hand(Opponent(winner)).back(), DeckSlot(34 - 2 * taken));
    }
    EXPECT_TRUE(deal.IsOver());
    EXPECT_EQ(deal.Pile(Seat(0)).size() + deal.Pile(Seat(1)).size(), 40);
}

TEST(BriscolaRules, ATimeOutPlaysTheFirstOfTheCheapestCards)
{
    const BriscolaDeal deal = Dealt({{39, {TRE, Coppe}}, {37, {SETTE, Spade}}, {35, {DUE, Denari}}});
    EXPECT_EQ(deal.SelezionaCarta(Seat(0)), DeckSlot(37));
}

TEST(BriscolaRules, TwoLegsAreAddedUpAndAForfeitLosesBoth)
{
    BriscolaScore score(false);
    score.NextManche();
    score.EndManche({{70, 50}});
    EXPECT_EQ(score.EsitoOf(Seat(0)), EsitoBriscola::Aperto);
    EXPECT_THAT(score.NextManche().values, ElementsAre(70, 50));
    // Totals include the first leg: 110 less the 70 carried over gives 40 for the return leg.
    score.EndManche({{110, 130}});
    EXPECT_EQ(score.Of(Seat(0)), (PuntiBriscola{70, 40, 110}));
    EXPECT_EQ(score.EsitoOf(Seat(0)), EsitoBriscola::Sconfitta);

    EXPECT_THAT(score.NextManche().values, ElementsAre(0, 0));
    EXPECT_EQ(score.Manche(), TipoManche::Andata);
    // A forfeit in the first leg credits the opponent with 120 for both legs and ends the match,
    // so the next leg is a first one again.
    score.Forfait(Seat(1));
    EXPECT_EQ(score.Of(Seat(0)), (PuntiBriscola{120, 120, 240}));
    EXPECT_THAT(score.NextManche().values, ElementsAre(0, 0));
    EXPECT_EQ(score.Manche(), TipoManche::Andata);
}

} // namespace
} // namespace zarn
