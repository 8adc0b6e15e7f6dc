/*
 * Decides what one seat does at the five-player table and does it by pressing the controls.
 * NextActionAt finds the phase that awaits an answer and returns an action, which builds a new
 * Script when it runs and so works on the hand of that moment. Strength guides the bidding,
 * CardToCall picks the partner's card for all three ways of calling, and Regret ranks the cards to
 * play. Whims replace the sensible choice, or add a detour through the panels.
 */
#include "support/client/five_player_script.h"

#include "rules/match/asta.h"
#include "rules/match/compagno.h"
#include "rules/match/gioco.h"

namespace zarn::test {
namespace {

struct Script {
    MatchManager& table;
    ScriptedPlayer& player;
    const Partita& partita = table.Tavolo().partita;
    const Seat me = table.Tavolo().me;
    // A copy of the hand, initialised after partita and me because it needs both.
    const std::vector<Carta> mie = partita.CarteDi(me);
    TurnManager& turn = *table.Turn();

    /// From about 3 for a poor hand to 30 for a splendid one.
    int Strength() const
    {
        // Counts the best suit as if it were trumps, with whole-number division. A card of that
        // suit worth 11 points adds 3 + 11 / 3 = 6 and one without points adds 3; in another suit
        // 11 points add 1 and 4 points add nothing.
        const Seme seme = SemeMigliore(mie);
        int strength = 0;
        for (const Carta carta : mie)
            strength += carta.GetSeme() == seme ? 3 + carta.Punti() / 3 : carta.Punti() / 10;
        return strength;
    }

    bool IsWorthBidding(Offerta offerta) const
    {
        // In an auction by cards, each step up in rank number asks for one more point of strength.
        if (IsAstaACarte(partita))
            return Strength() >= 12 + int(offerta.rank);
        // Strength 13 bids no more than the opening points, and strength 20 goes up to 14 above
        // them.
        return Strength() >= 13 && offerta.punti - partita.opzioni.StartAsta <= 2 * (Strength() - 13);
    }

    /// Against the highest call, a player with points on every card may have to lower it.
    bool CouldForceALoweredCall() const
    {
        return partita.variante == VarianteGioco::GiroMorto && std::ranges::any_of(AllSeats, [this](Seat seat) {
                   return seat != me && std::ranges::count(partita.CarteDi(seat), 0, &Carta::Punti) == 0;
               });
    }

    void Bid()
    {
        // Returns without pressing anything, so the turn stays unanswered.
        if (player.FallsAsleep())
            return;
        // A whimsical player acts on a whim whenever a lowered call is within reach, even if
        // HasWhim says no.
        const bool whim = player.HasWhim() || (player.IsWhimsical() && CouldForceALoweredCall());
        if (turn.Pezzente())
            return whim ? turn.OnClickPassa() : turn.OnClickPezzente();
        // A whim passes two times in three, but never when a lowered call could be forced, since
        // that needs a high call of his. Otherwise the lowest possible offer must be worth its
        // price.
        if (whim ? player.Chance().Between(0, 2) > 0 && !CouldForceALoweredCall()
                 : !IsWorthBidding(MinimaOfferta(partita)))
            return turn.OnClickPassa();

        // The last quick value is taken when a lowered call is the aim, a random one otherwise.
        // Without a whim or quick values, half of the bids are raised first.
        if (const QVariantList quick = turn.PuntiRapidi(); whim && !quick.isEmpty()) {
            const int highest = int(quick.size()) - 1;
            turn.UIButtonPunti(quick[CouldForceALoweredCall() ? highest : player.Chance().Between(0, highest)].toInt());
        } else if (turn.MayRaise() && player.Chance().Between(0, 1) == 1) {
            turn.UIButtonIncrementa();
            if (whim)
                turn.UIButtonDecrementa();
        }
        turn.UIButtonChiama();
    }

    /// One of the candidates that can be called: his own if he may play alone, else the preferred one.
    Carta CardToCall(std::vector<Carta> candidates, const Partita& game, Carta preferred)
    {
        // Refused cards go first, so that a card of his own left in the list is one he may really
        // call. The game is a parameter because ExchangeAndCall asks about the hand after its
        // swaps.
        std::erase_if(candidates, [&](Carta carta) { return RifiutoOf(game, carta).has_value(); });
        const auto own = std::ranges::find_if(candidates, [&](Carta carta) { return game.Holds(me, carta); });
        if (own != candidates.end())
            return *own;
        // The preferred card may itself have been refused, hence the count. The list must not be
        // empty here.
        return std::ranges::count(candidates, preferred) > 0 && !player.HasWhim() ? preferred
                                                                                  : player.AnyOf(candidates);
    }

    void CallACard()
    {
        ChiamaCompagno& panel = *table.Compagno();
        // The card shown when the panel opens is the preferred one, so it is read before any
        // button is pressed.
        const int wanted = CardToCall(partita.mazzo, partita, *Carta::FromId(panel.IndexCard())).Id();
        if (player.HasWhim()) {
            panel.OnClickCard();
            panel.OnClickAnnulla();
        }
        // Steps one card at a time and reads the index again after each press; the loop ends only
        // when the wanted card is shown.
        while (panel.IndexCard() != wanted)
            panel.IndexCard() < wanted ? panel.Next() : panel.Prior();
        panel.OnClickCard();
        panel.OnClickConferma();
    }

    void CallASuit()
    {
        // His winning offer fixed the rank, so he must have one, and only the suit is left to
        // choose.
        const CardChiamaDue rank = partita[me].offerta->rank;
        std::vector<Carta> candidates = partita.mazzo;
        std::erase_if(candidates, [rank](Carta carta) { return carta.Rank() != rank; });
        table.Palo()->OnClickSeme(int(CardToCall(candidates, partita, {rank, SemeMigliore(mie)}).GetSeme()));
        table.Palo()->OnClickConferma();
    }

    /// Takes every trump of the kitty that he has room for, which always leaves him a card to call.
    void ExchangeAndCall()
    {
        MonteManager& panel = *table.Monte();
        // On a whim he peeks at the kitty, which may tip the choice towards another suit.
        std::vector<Carta> considered = mie;
        if (player.HasWhim())
            std::ranges::copy(partita.CarteIn(partita.monte), std::back_inserter(considered));
        const Seme seme = SemeMigliore(considered);
        panel.OnClickPalo(int(seme));
        panel.OnClickConfermaPalo();
        if (player.HasWhim()) {
            panel.OnClickConfermaCarte();
            panel.OnClickIndietro();
        }

        // Follows the swaps on a copy. Once a trump has gone into a slot of the hand, the next
        // search passes over that slot and gives away another card.
        Partita exchanged = partita;
        const std::vector<DeckSlot> hand = table.Tavolo().MyCards();
        for (std::size_t taken = 0; taken < partita.monte.size(); ++taken) {
            const auto given =
                std::ranges::find_if(hand, [&](DeckSlot slot) { return exchanged[slot].GetSeme() != seme; });
            // Skips kitty cards of other suits, and skips the rest once the hand is all trumps.
            if (partita[partita.monte[taken]].GetSeme() != seme || given == hand.end())
                continue;
            // The panel takes positions in the kitty and in the hand, while the swap below needs
            // deck slots.
            panel.OnClickMonteCard(int(taken));
            panel.OnClickMyCard(int(given - hand.begin()));
            std::swap(exchanged.mazzo[std::size_t(partita.monte[taken])], exchanged.mazzo[std::size_t(*given)]);
        }
        panel.OnClickConfermaCarte();

        std::vector<Carta> trumps = partita.mazzo;
        std::erase_if(trumps, [seme](Carta carta) { return carta.GetSeme() != seme; });
        // Read only after the cards are confirmed, so that the proposal belongs to the new hand.
        const Carta proposed = *Carta::FromId(panel.CartaDaChiamare());
        const Carta wanted = CardToCall(trumps, exchanged, proposed);
        // The suit is already confirmed, so another card is named by its rank alone.
        wanted == proposed ? panel.OnClickCartaDaChiamare() : panel.OnClickSelezionaCopagno(int(wanted.Rank()));
        panel.OnClickConfermaCompagno();
    }

    /// He takes a rich trick as cheaply as he can, and otherwise parts with the card that he will miss least.
    int Regret(Carta carta) const
    {
        const std::vector<Carta> trick = partita.CarteDi(partita.mani.back());
        // Whoever leads has nothing to beat, so a first card never counts as taking.
        const bool takes =
            !trick.empty() && carta.IsMaggiore(partita[GiocataVincente(partita).slot], partita.Briscola());
        // Trumps weigh more the lower their rank number: one without points at number 9 weighs 15
        // - 9 = 6, so a plain card worth 4 goes before it.
        const int worth = carta.Punti() + (carta.GetSeme() == partita.Briscola() ? 15 - int(carta.Rank()) : 0);
        // Taking 100 off puts every card that wins a rich trick ahead of those that do not, and
        // keeps the cheapest winner first.
        return takes && PuntiOf(trick) >= 10 ? worth - 100 : worth;
    }

    void Play()
    {
        if (player.FallsAsleep())
            return;
        if (turn.Calamano() && !player.HasWhim())
            return turn.OnClickCalamano();
        const std::vector<DeckSlot> playable = CarteGiocabili(partita, me);
        const auto regret = [this](DeckSlot slot) { return Regret(partita[slot]); };
        if (IsGiroMorto(partita) && partita.chiamataAttuale == MassimaChiamata) {
            // Two points leave the highest call nothing to spare.
            const auto gap = [this](DeckSlot slot) { return std::abs(partita[slot].Punti() - 2); };
            turn.OnClickCard(int(std::ranges::min(playable, {}, gap)));
        } else if (player.HasWhim()) {
            // Changing the order of the hand does no harm to the next click, which names a deck
            // slot and not a position.
            table.OnClickOrder();
            turn.OnClickCard(int(player.AnyOf(playable)));
        } else {
            turn.OnClickCard(int(std::ranges::min(playable, {}, regret)));
        }
    }

    void Take()
    {
        if (!player.FallsAsleep())
            turn.OnClickPrendi();
    }
};

} // namespace

Action NextActionAt(MatchManager& table, ScriptedPlayer& player)
{
    // The conditions are all read now, and the first that holds decides.
    const std::pair<bool, void (Script::*)()> tasks[] = {
        {table.Turn()->Bidding(), &Script::Bid},      {table.Compagno()->IsOpen(), &Script::CallACard},
        {table.Palo()->IsOpen(), &Script::CallASuit}, {table.Monte()->IsOpen(), &Script::ExchangeAndCall},
        {table.Turn()->Playing(), &Script::Play},     {table.Turn()->Taking(), &Script::Take}};
    for (const auto& [due, task] : tasks) {
        if (due)
            return [&table, &player, task = task] { (Script{table, player}.*task)(); };
    }
    return {};
}

} // namespace zarn::test
