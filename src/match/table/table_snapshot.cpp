/*
 * Builds a fresh TableSnapshot from the game, the turn, the lifebuoy requests and the chat
 * balloons, and changes none of them. The cards are one array indexed by deck slot; the Lay
 * functions write into it one after another, so a later write replaces an earlier one. The local
 * player's latest bid and card come from TurnManager, so they show before the game has recorded
 * them.
 */
#include "match/table/table_snapshot.h"

#include "core/briscola_function.h"
#include "rules/match/gioco.h"
#include "rules/match/risultato.h"

namespace zarn {
namespace {

using Layout = std::vector<CardOnTable>;

/// Once the partner is called, even a call that was bid as a rank reads as its points.
QString BidText(const Partita& partita, Offerta offerta)
{
    return partita.cartaChiamata ? QString::number(offerta.punti) : LabelOf(partita, offerta);
}

SeatOnTable SeatOf(const TableSources& sources, Seat seat)
{
    const ZarnTavolo& tavolo = sources.tavolo;
    const Partita& partita = tavolo.partita;
    const Giocatore& giocatore = partita[seat];
    const RoomPlayer& player = tavolo.PlayerAt(seat);

    // TurnManager names no acting seat in Fase::Compagno, so for that phase the game itself is
    // asked whose turn it is.
    SeatOnTable shown{.Inactive = player.inactive,
                      .Acting = sources.turn.Acting() == seat || partita.IsTurnOf(seat, Fase::Compagno),
                      .Dealer = partita.fase != Fase::Attesa && partita.dealer == seat,
                      .Salvagente = sources.salvagente.IsAskedBy(seat),
                      .Ruolo = giocatore.ruolo,
                      .Passo = giocatore.passo && sources.showsPasses,
                      .Punti = partita.opzioni.MostraPunti ? giocatore.punti : 0,
                      .Balloon = sources.balloons.Of(player.actor)};
    // The local bid goes before the recorded one until StartTurn or StopTurn clears it. A seat
    // that has passed shows neither.
    const auto offerta = seat == tavolo.me && sources.turn.OwnBid() ? sources.turn.OwnBid() : giocatore.offerta;
    if (offerta && !giocatore.passo) {
        shown.Asta = BidText(partita, *offerta);
        shown.ColoreAsta = GetChiamataColor(offerta->punti);
    }
    // At an anonymous table the id, the names, the avatar and the premium mark keep their
    // defaults.
    if (!sources.anonymous) {
        shown.PlayFabId = player.userId;
        shown.Name = player.nickName;
        shown.TeamName = DecodeText<InfoTeamInRoom>(player.properties, PlayerKey::Team).value_or(InfoTeamInRoom{}).Name;
        shown.Avatar = AvatarOf(player);
        shown.Premium = ProfiloOf(player).premium;
    }
    return shown;
}

void LayHands(const TableSources& sources, Layout& cards)
{
    const ZarnTavolo& tavolo = sources.tavolo;
    const Partita& partita = tavolo.partita;
    // This includes the local seat, whose cards the second loop places again. Id stays 0, so the
    // other hands lie face down.
    for (const Seat seat : AllSeats) {
        for (const DeckSlot slot : partita[seat].carte)
            cards[std::size_t(slot)] = {CardPlace::OtherHand, tavolo.PositionOf(seat)};
    }

    // Outside the local player's own turn the list is empty, so no card is marked playable.
    const auto playable = sources.turn.Playing() ? CarteGiocabili(partita, tavolo.me) : std::vector<DeckSlot>();
    int index = 0;
    for (const DeckSlot slot : tavolo.MyCards()) {
        const int id = partita.fase == Fase::Distribuzione ? 0 : partita[slot].Id();
        // The card just played may still be listed in the hand, so it is laid in the trick at the
        // next turn: after two played cards it gets Index 2. It uses up no hand index, so the
        // remaining cards close the gap.
        if (slot == sources.turn.OwnCard())
            cards[std::size_t(slot)] = {CardPlace::Trick, 0, int(partita.mani.back().giocate.size()), id};
        else
            cards[std::size_t(slot)] = {.Place = CardPlace::Hand,
                                        .Index = index++,
                                        .Id = id,
                                        .Playable = std::ranges::count(playable, slot) > 0,
                                        .Briscola = partita[slot].GetSeme() == partita.Briscola()};
    }
}

void LayTricks(const ZarnTavolo& tavolo, Layout& cards)
{
    const Partita& partita = tavolo.partita;
    for (const Mano& mano : partita.mani) {
        const std::vector<Carta> trick = partita.CarteDi(mano);
        int ammazzate = 0;
        for (std::size_t turn = 0; turn < trick.size(); ++turn) {
            const Giocata& giocata = mano.giocate[turn];
            CardOnTable& card = cards[std::size_t(giocata.slot)];
            // A taken trick goes to its taker's position, while each card of an open one stays
            // with the seat that played it.
            card = {mano.presaDa ? CardPlace::Pile : CardPlace::Trick,
                    tavolo.PositionOf(mano.presaDa.value_or(giocata.seat)), int(turn), trick[turn].Id()};
            // Only an open trick gets marks, and only once the card has been called.
            if (mano.presaDa || !partita.cartaChiamata)
                continue;
            card.Winning = turn == WinnerOf(trick, partita.Briscola());
            const bool playedBlind = partita.variante == VarianteGioco::GiroMorto && &mano == &partita.mani.front();
            // The counter rises only when the test holds: if the cards at turns 1 and 3 pass it,
            // they get 1 and 2, and the others 0. The first trick of GiroMorto gets no such mark.
            card.Ammazzata = !playedBlind && IsAmmazzata(trick, turn, partita.Briscola()) ? ++ammazzate : 0;
        }
    }
}

void LayMonte(const ZarnTavolo& tavolo, Layout& cards)
{
    const Partita& partita = tavolo.partita;
    // When the game ends with the last trick, the kitty joins the pile of the seat that took that
    // trick, with its ids shown. That trick's presaDa must be set by then. Otherwise the kitty
    // lies face down.
    const bool taken = partita.fase == Fase::Finita && partita.epilogo == Epilogo::UltimaMano;
    int index = 0;
    for (const DeckSlot slot : partita.monte) {
        cards[std::size_t(slot)] = taken ? CardOnTable{CardPlace::Pile, tavolo.PositionOf(*partita.mani.back().presaDa),
                                                       index++, partita[slot].Id()}
                                         : CardOnTable{CardPlace::Monte, 0, index++};
    }
}

} // namespace

TableSnapshot SnapshotOf(const TableSources& sources)
{
    const ZarnTavolo& tavolo = sources.tavolo;
    const Partita& partita = tavolo.partita;
    TableSnapshot table{
        .Room = tavolo.room,
        .Fase = partita.fase,
        .Mano = partita.ManoAttuale() + 1,
        .Moltiplicatore = MoltiplicatoreTavolo(partita),
        .CartaChiamata = partita.cartaChiamata ? partita.cartaChiamata->Id() : 0,
        // In Chiama Due the caller only picks the suit of the rank he bid: his seat alone shows that he is choosing.
        .InAttesaDelChiamante = partita.fase == Fase::Compagno && partita.turno != tavolo.me &&
                                partita.variante != VarianteGioco::ChiamaDue,
        .Cards = Layout(CarteNelMazzo)};
    if (partita.chiamante)
        table.Chiamata = BidText(partita, *partita[*partita.chiamante].offerta);
    // Goes round from the local seat, so an index in Seats is a screen position.
    for (int position = 0; position < SeatCount; ++position)
        table.Seats.push_back(SeatOf(sources, NextSeat(tavolo.me, position)));

    LayHands(sources, table.Cards);
    LayTricks(tavolo, table.Cards);
    LayMonte(tavolo, table.Cards);
    // Counted before the undealt cards go back to the dealer, so during the deal it includes local
    // cards that have not arrived yet.
    table.CardsInHand = int(std::ranges::count(table.Cards, CardPlace::Hand, &CardOnTable::Place));
    // Slots from dealt on are still with the dealer, wherever they were laid above: with dealt at
    // 12, slots 0 to 11 keep their places. The new value also resets the id and the marks.
    for (int slot = sources.dealt; slot < std::ssize(partita.mazzo); ++slot)
        table.Cards[slot] = {CardPlace::Dealer, tavolo.PositionOf(partita.dealer), slot};
    return table;
}

} // namespace zarn
