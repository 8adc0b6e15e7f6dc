/*
 * Checks the rules of the solitaire on a fixed, unshuffled deal, and the shuffle on its own. Cards
 * are numbered 1 to 40 in groups of four, one per suit, so the next higher card of a suit is 4
 * further on. Touching a card selects, turns or moves it depending on what was selected before, so
 * the order of the touches matters.
 */
#include "economy/solitaire/solitario.h"
#include "platform/base/shuffle.h"

#include <gmock/gmock.h>

namespace zarn {
namespace {

using enum Solitario::Mossa;

Solitario Dealt(const SolitaireDeal& deal)
{
    Solitario game(deal);
    // Deals step by step to the end, and no step before that may report that the moves have run
    // out.
    while (!game.IsDealt()) {
        EXPECT_FALSE(game.MosseFinite());
        game.DealNext();
    }
    return game;
}

// Unshuffled, the knights (33 to 36) and kings (37 to 40) lie face up, and the aces at the bottom of piles 0 to 3.

TEST(SolitaireRules, ACardGoesOnlyOntoTheNextHigherOfItsSuit)
{
    Solitario game = Dealt(UnshuffledDeal());
    EXPECT_EQ(game.Touch({1}), None);
    EXPECT_EQ(game.Touch({33}), Selected);
    // 33 fits only on 37, so 38 is of the wrong suit. The refusal also drops the selection, which
    // lets the next touch select 37.
    EXPECT_EQ(game.Touch({38}), Wrong);
    EXPECT_EQ(game.Touch({37}), Selected);
    EXPECT_EQ(game.Touch({33}), Wrong);

    game.Touch({33});
    EXPECT_EQ(game.Touch({18}), Turned);
    // Turning 18 in between has kept 33 selected, so it still moves onto 37.
    EXPECT_EQ(game.Touch({37}), Moved);
    EXPECT_EQ(game.PlaceOf({33}).index, 3);
    EXPECT_TRUE(game.CanUndo());
    game.Touch({17});
    // Once another card has been turned, the move before it can no longer be undone.
    EXPECT_FALSE(game.CanUndo());
}

TEST(SolitaireRules, AHintDrawsABuriedCardAndLeavesItsPileInPlace)
{
    Solitario game = Dealt(UnshuffledDeal());
    EXPECT_EQ(game.Aiuti().size(), 4);
    game.SpostaAlTop({1});
    // Drawing 1 from the bottom leaves 33 on top and lets 17 sink to height 0. With 1 home, 5
    // becomes the next card wanted in its suit.
    EXPECT_TRUE(game.IsOnTop({33}));
    EXPECT_EQ(game.PlaceOf({17}).height, 0);
    EXPECT_THAT(game.Aiuti(), testing::Contains(CartaSolitario{5}));
}

TEST(SolitaireRules, ACardThatHasGoneHomeCannotBeTakenBack)
{
    Solitario game = Dealt(UnshuffledDeal());
    game.Touch({33});
    game.Touch({37});
    // Sends 1, 5, 9 and so on up to 29 home, so 33 is next. The earlier move onto 37 can still be
    // undone until 33 itself goes home.
    for (int id = 1; id < 33; id += 4)
        game.SpostaAlTop({id});
    ASSERT_TRUE(game.CanUndo());
    EXPECT_EQ(game.Touch({33}), ToFoundation);
    EXPECT_FALSE(game.CanUndo());
}

TEST(SolitaireShuffle, EachPassMovesEveryCardAndGoesOnFromTheLastOrder)
{
    SolitaireDeal deck = UnshuffledDeal();
    std::vector<SolitaireDeal> deals;
    for (int pass = 0; pass < 3; ++pass) {
        const SolitaireDeal before = deck;
        // The same millisecond each time.
        SeededRandom byMillisecond(417);
        // The same seed gives the same permutation, applied to the order left by the last pass.
        // Sattolo's method makes one cycle through all 40 cards, so no card stays in place and the
        // three orders differ.
        SattoloPass(deck, byMillisecond);
        for (std::size_t place = 0; place < deck.size(); ++place)
            EXPECT_NE(deck[place], before[place]) << "pass " << pass << ", place " << place;
        EXPECT_TRUE(std::ranges::is_permutation(deck, UnshuffledDeal()));
        EXPECT_THAT(deals, testing::Not(testing::Contains(deck)));
        deals.push_back(deck);
    }
}

} // namespace
} // namespace zarn
