// How a two-player match runs from its events and departures, as both clients and the room's referee follow it.

#include "rules/duel/briscola_match.h"

namespace zarn {
namespace {

using Phase = BriscolaMatch::Phase;

/// One thing that happens at the table. Seat 0 is the master.
enum class Beat {
    Leg,          // the next leg is opened
    Deal,         // the master deals
    Shown,        // both seats have shown the deal
    Fee,          // the master opens the play: the fee step
    LastTake,     // the leg's last trick is taken, seat 0 with 70 of its points
    Forfait0,     // seat 0 forfeits
    Lifebuoy0,    // a lifebuoy of each seat, and one taken back
    Lifebuoy1,    //
    Withdraw1,    //
    Cancel,       // a moderator's cancel
    Leave1,       // seat 1 leaves, without and with the mark of its fee step
    Leave1Marked, //
};

// The expected answer is part of the step, so a row can include one that the match must refuse and
// go on after it.
struct Step {
    Beat beat;
    /// Whether the match takes it.
    bool takes = true;
};

// Lets a row name a seat as a plain number; an empty one stays empty and so matches an unset
// leaver or forfeiter.
std::optional<Seat> SeatOf(std::optional<int> seat)
{
    return seat ? std::optional(Seat(*seat)) : std::nullopt;
}

/// Answers whether the match took the step.
bool Happen(BriscolaMatch& match, Beat beat)
{
    // Without a default label the compiler can warn about a beat that has no case; the return
    // after the switch serves only a value outside the enum.
    switch (beat) {
    case Beat::Leg:
        return match.StartLeg(true).has_value();
    case Beat::Deal: {
        // The whole deck in id order, with seat 1 as dealer. The order of the cards plays no part
        // here, because LastTake hands over the points directly.
        DeckOrder deck;
        for (int id = 1; id <= CarteNelMazzo; ++id)
            deck.push_back(*Carta::FromId(id));
        return match.NuovaPartita({1, CardsToString(deck)}, true).has_value();
    }
    case Beat::Shown:
        return match.EndDividiCarte(Seat(1)) && match.EndDividiCarte(Seat(0));
    case Beat::Fee:
        // TakesEntry and Taken both count as taken here; the next test tells them apart.
        return match.StartVariante(Seat(0), true) != FeeStep::Refused;
    case Beat::LastTake: {
        // The piles start with the first leg's points in a return leg.
        const auto start = [&](Seat seat) { return match.Score().Of(seat).Andata.value_or(0); };
        const int andata = match.Manche() == TipoManche::Ritorno ? start(Seat(0)) + start(Seat(1)) : 0;
        // EndLeg is given running piles, with 120 points to a leg. In a first leg they are 70 and
        // 50. In the return leg those are the starts, so andata is 120 and the piles end at 70 +
        // 70 = 140 and 120 - 70 + 50 = 100, 240 in all.
        return match.EndLeg({{start(Seat(0)) + 70, andata - start(Seat(0)) + 50}});
    }
    case Beat::Forfait0:
        return match.Forfait(Seat(0));
    case Beat::Lifebuoy0:
        return match.SetSalvagente(Seat(0), true);
    case Beat::Lifebuoy1:
        return match.SetSalvagente(Seat(1), true);
    case Beat::Withdraw1:
        return match.SetSalvagente(Seat(1), false);
    case Beat::Cancel:
        return match.AnnullaPartita(true);
    case Beat::Leave1:
        // The flag is the mark of the fee step. An empty result means that the departure ended no
        // match, though it still ends the sitting.
        return match.Departed(Seat(1), false).has_value();
    case Beat::Leave1Marked:
        return match.Departed(Seat(1), true).has_value();
    }
    return false;
}

// Plays each row on a new match and then compares the whole end state, so a row fixes an order of
// events and its one outcome. Some rows pair events that can cross, such as a forfeit and the last
// take: the one that comes first decides, and the later one must be refused without changing the
// result.
TEST(BriscolaMatchFlow, EachWayAMatchEnds)
{
    using enum Beat;
    using enum DuelEnding;
    const std::vector<Step> firstLeg{{Leg}, {Deal}, {Shown}, {Fee}, {LastTake}};
    // Takes its first argument by value, so the shared openings stay as they are for the next row.
    const auto then = [](std::vector<Step> steps, const std::vector<Step>& more) {
        steps.insert(steps.end(), more.begin(), more.end());
        return steps;
    };
    // Stops right after the return leg's fee step, with the first leg's 70 points standing.
    const std::vector<Step> returnLeg = then(firstLeg, {{Leg}, {Deal}, {Shown}, {Fee}});

    const struct {
        const char* name;
        bool veloce;
        std::vector<Step> steps;
        // Empty while the match is still open. A departure gives Abandonment after the fee step if
        // it carries the mark, and between the legs even without it; once a deal is begun and its
        // fee step not yet taken, it gives Suspended even with the mark.
        std::optional<DuelEnding> ending;
        // The leaver is set only when the departure itself ended the match, so one who goes after
        // a result stays unnamed.
        std::optional<int> leaver, forfeiter;
        // A departure or a refund ends the sitting; a plain result does not, and the two can start
        // again.
        bool sittingOver;
        EsitoBriscola seat0;
        // A single deal fills only the total. Over two legs the three are first leg, return leg
        // and total: 70 points and then a pile of 140 give {70, 70, 140}, while a forfeiter ends
        // with {0, 0, 0} even if he had won points before.
        PuntiBriscola points0;
    } cases[] = {
        {"a single deal",
         true,
         {{Leg}, {Deal}, {Shown}, {Fee}, {LastTake}},
         Result,
         {},
         {},
         false,
         EsitoBriscola::Vittoria,
         {.Totali = 70}},
        {"two legs",
         false,
         then(returnLeg, {{LastTake}}),
         Result,
         {},
         {},
         false,
         EsitoBriscola::Vittoria,
         {70, 70, 140}},
        {"a first leg alone decides nothing",
         false,
         firstLeg,
         {},
         {},
         {},
         false,
         EsitoBriscola::Aperto,
         {.Andata = 70}},
        {"a forfeit in the first leg loses both",
         false,
         {{Leg}, {Deal}, {Shown}, {Fee}, {Forfait0}},
         Result,
         {},
         0,
         false,
         EsitoBriscola::Sconfitta,
         {0, 0, 0}},
        {"a forfeit after the first leg still counts",
         false,
         then(firstLeg, {{Forfait0}}),
         Result,
         {},
         0,
         false,
         EsitoBriscola::Sconfitta,
         {0, 0, 0}},
        {"a forfeit overtaken by the last take of a single deal",
         true,
         then(firstLeg, {{Forfait0, false}}),
         Result,
         {},
         {},
         false,
         EsitoBriscola::Vittoria,
         {.Totali = 70}},
        {"a forfeit overtaken by the last take of a return leg",
         false,
         then(returnLeg, {{LastTake}, {Forfait0, false}}),
         Result,
         {},
         {},
         false,
         EsitoBriscola::Vittoria,
         {70, 70, 140}},
        {"no forfeit before the fee step",
         true,
         {{Leg}, {Deal}, {Shown}, {Forfait0, false}},
         {},
         {},
         {},
         false,
         EsitoBriscola::Aperto,
         {}},
        {"a leaving before any deal", true, {{Leg}, {Leave1, false}}, {}, {}, {}, true, EsitoBriscola::Aperto, {}},
        {"a leaving before the fee step, even marked",
         true,
         {{Leg}, {Deal}, {Shown}, {Leave1Marked}},
         Suspended,
         1,
         {},
         true,
         EsitoBriscola::Aperto,
         {}},
        {"a leaving after the fee step with the mark",
         true,
         {{Leg}, {Deal}, {Shown}, {Fee}, {Leave1Marked}},
         Abandonment,
         1,
         {},
         true,
         EsitoBriscola::Aperto,
         {}},
        {"a leaving after the fee step without the mark",
         true,
         {{Leg}, {Deal}, {Shown}, {Fee}, {Leave1}},
         Suspended,
         1,
         {},
         true,
         EsitoBriscola::Aperto,
         {}},
        {"a leaving after a first leg, unmarked",
         false,
         then(firstLeg, {{Leave1}}),
         Abandonment,
         1,
         {},
         true,
         EsitoBriscola::Aperto,
         {.Andata = 70}},
        {"a leaving before the return leg's fee step",
         false,
         then(firstLeg, {{Leg}, {Deal}, {Leave1Marked}}),
         Suspended,
         1,
         {},
         true,
         EsitoBriscola::Aperto,
         {.Andata = 70}},
        {"a leaving after a result",
         true,
         then(firstLeg, {{Leave1Marked, false}}),
         Result,
         {},
         {},
         true,
         EsitoBriscola::Vittoria,
         {.Totali = 70}},
        {"two lifebuoys",
         true,
         {{Leg}, {Deal}, {Shown}, {Fee}, {Lifebuoy0}, {Lifebuoy1}},
         Refund,
         {},
         {},
         true,
         EsitoBriscola::Aperto,
         {}},
        {"a lifebuoy taken back",
         true,
         {{Leg}, {Deal}, {Shown}, {Fee}, {Lifebuoy1}, {Withdraw1}, {Lifebuoy0}},
         {},
         {},
         {},
         false,
         EsitoBriscola::Aperto,
         {}},
        {"no lifebuoy before the fee step",
         true,
         {{Leg}, {Deal}, {Lifebuoy0, false}},
         {},
         {},
         {},
         false,
         EsitoBriscola::Aperto,
         {}},
        {"a cancel at the return leg",
         false,
         then(returnLeg, {{Cancel}}),
         Refund,
         {},
         {},
         true,
         EsitoBriscola::Aperto,
         {.Andata = 70}},
        {"a cancel between the legs",
         false,
         then(firstLeg, {{Cancel}}),
         Refund,
         {},
         {},
         true,
         EsitoBriscola::Aperto,
         {.Andata = 70}},
        {"no cancel after a result",
         true,
         then(firstLeg, {{Cancel, false}}),
         Result,
         {},
         {},
         false,
         EsitoBriscola::Vittoria,
         {.Totali = 70}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        BriscolaMatch match(row.veloce);
        for (std::size_t i = 0; i < row.steps.size(); ++i)
            EXPECT_EQ(Happen(match, row.steps[i].beat), row.steps[i].takes) << "step " << i;
        EXPECT_EQ(match.Ending(), row.ending);
        EXPECT_EQ(match.Leaver(), SeatOf(row.leaver));
        EXPECT_EQ(match.Forfeiter(), SeatOf(row.forfeiter));
        // The entry is at stake from the fee step until the match has an ending.
        EXPECT_EQ(match.AtStake(), !row.ending && match.DirittoVersato());
        EXPECT_EQ(match.SittingOver(), row.sittingOver);
        EXPECT_EQ(match.Score().EsitoOf(Seat(0)), row.seat0);
        EXPECT_EQ(match.Score().Of(Seat(0)), row.points0);
        // A match that is over takes no further step of its own; only a sitting that goes on opens a leg.
        if (row.ending) {
            EXPECT_FALSE(match.Forfait(Seat(1)));
            EXPECT_FALSE(match.AnnullaPartita(true));
        }
        // This comes last because a leg that opens changes the match just compared. Stopped also
        // covers the pause between two legs, where no ending is set yet.
        EXPECT_EQ(match.StartLeg(true).has_value(), !row.sittingOver && match.GetPhase() == Phase::Stopped);
    }
}

// Walks through one match of two legs and the start of the next, with refused calls between the
// accepted ones, so a refusal that changed the state would show in the steps after it.
TEST(BriscolaMatchFlow, TheFirstFeeStepOfEachMatchTakesItsEntryOnceBothSeatsHaveShownTheDeal)
{
    BriscolaMatch match(false);
    ASSERT_TRUE(match.StartLeg(false)) << "the first leg of a sitting waits for nobody's choice";
    EXPECT_EQ(match.StartVariante(Seat(0), true), FeeStep::Refused) << "before the deal";
    ASSERT_TRUE(Happen(match, Beat::Deal));
    EXPECT_FALSE(Happen(match, Beat::Deal)) << "a second deal";
    EXPECT_TRUE(match.Running());
    EXPECT_TRUE(match.EndDividiCarte(Seat(0)));
    EXPECT_FALSE(match.EndDividiCarte(Seat(0))) << "twice";
    EXPECT_EQ(match.StartVariante(Seat(0), true), FeeStep::Refused) << "the other seat has not shown it";
    EXPECT_TRUE(match.EndDividiCarte(Seat(1)));
    EXPECT_EQ(match.StartVariante(Seat(1), false), FeeStep::Refused) << "not from the master";
    EXPECT_EQ(match.StartVariante(Seat(0), true), FeeStep::TakesEntry);
    EXPECT_EQ(match.StartVariante(Seat(0), true), FeeStep::Refused) << "twice";
    EXPECT_TRUE(match.DirittoVersato());
    EXPECT_TRUE(match.AtStake());

    ASSERT_TRUE(Happen(match, Beat::LastTake));
    EXPECT_TRUE(match.AtStake()) << "between the legs";
    EXPECT_FALSE(match.StartLeg(false)) << "the other player has not chosen to go on";
    // The refused StartLeg has not moved the match on to the return leg.
    EXPECT_EQ(match.Manche(), TipoManche::Andata);
    ASSERT_TRUE(match.StartLeg(true));
    EXPECT_EQ(match.Manche(), TipoManche::Ritorno);
    // The fee step is counted per leg, so opening the return leg clears it, though the entry
    // itself is taken once per match.
    EXPECT_FALSE(match.DirittoVersato());
    ASSERT_TRUE(Happen(match, Beat::Deal) && Happen(match, Beat::Shown));
    EXPECT_EQ(match.StartVariante(Seat(0), true), FeeStep::Taken) << "the return leg's entry was paid with the first";
    ASSERT_TRUE(Happen(match, Beat::LastTake));
    EXPECT_FALSE(match.AtStake());

    // The next match at the same table has its own entry and its own ending.
    ASSERT_TRUE(match.StartLeg(true));
    EXPECT_EQ(match.Manche(), TipoManche::Andata);
    ASSERT_TRUE(Happen(match, Beat::Deal));
    // The old ending is gone by the time the new match has its deal.
    EXPECT_EQ(match.Ending(), std::nullopt);
    ASSERT_TRUE(Happen(match, Beat::Shown));
    // TakesEntry again, not Taken: the entry belongs to the match, and this is a first leg.
    EXPECT_EQ(match.StartVariante(Seat(0), true), FeeStep::TakesEntry);
}

// A deal names the dealer's seat and lists the cards in one text, parted by semicolons.
TEST(BriscolaMatchFlow, ADealMustNameASeatAndAWholeDeck)
{
    BriscolaMatch match(true);
    ASSERT_TRUE(match.StartLeg(true));
    DeckOrder deck;
    for (int id = 1; id <= CarteNelMazzo; ++id)
        deck.push_back(*Carta::FromId(id));
    const QString whole = CardsToString(deck);
    EXPECT_FALSE(match.NuovaPartita({2, whole}, true)) << "no such dealer";
    // Dropping the first field leaves one card fewer than CarteNelMazzo.
    EXPECT_FALSE(match.NuovaPartita({0, whole.section(';', 1)}, true)) << "a card short";
    EXPECT_FALSE(match.NuovaPartita({0, whole}, false)) << "not from the master";
    // Refused deals leave the match waiting, so a good one can still follow.
    EXPECT_EQ(match.GetPhase(), Phase::Waiting);
    const std::optional<BriscolaDeal> deal = match.NuovaPartita({1, whole}, true);
    ASSERT_TRUE(deal);
    EXPECT_EQ(deal->Dealer(), Seat(1));
    // The hands are not dealt out yet, so the pile still has the full deck.
    EXPECT_EQ(deal->NumeroCarte(), CarteNelMazzo);
}

} // namespace
} // namespace zarn
