/*
 * Prepares the data of two read-only screens in their constructors: the table's score history with
 * totals, and the cards of the last game. Both fill their seat rows in AllSeats order and later
 * use the seat number as index, so that order must match the numbering.
 */
#include "match/ending/score_screens.h"

#include "match/table/partner_panels.h"
#include "rules/match/risultato.h"

namespace zarn {
namespace {

struct DataPartita {
    int Id = 0;
    int Chiamata = 0;
    std::vector<SeatOfGame> Players;
};
BOOST_DESCRIBE_STRUCT(DataPartita, (), (Id, Chiamata, Players))

struct RiepilogoCartePlayer : SeatOfGame {
    std::vector<int> Giocate;
    std::vector<int> InMano;
};
BOOST_DESCRIBE_STRUCT(RiepilogoCartePlayer, (SeatOfGame), (Giocate, InMano))

} // namespace

ScoreManager::ScoreManager(Match& match) : Screen(match.core.navigator)
{
    std::vector<DataPartita> rows;
    for (const GiocoSegnato& game : match.Segnati) {
        std::vector<SeatOfGame> seats;
        for (const Seat seat : AllSeats)
            seats.push_back(match.SeatOfLine(game, seat));
        // Inserting at the front puts the newest first while numbers follow the order of play:
        // three games end up as 3, 2, 1.
        rows.insert(rows.begin(), {int(rows.size()) + 1, game.chiamata, std::move(seats)});
    }
    // Needs at least one recorded game, as at(0) throws otherwise. The newest row supplies the
    // seats, and its Poste give way to the sums.
    std::vector<SeatOfGame> header = rows.at(0).Players;
    for (SeatOfGame& total : header) {
        total.Poste = 0;
        for (const DataPartita& row : rows)
            total.Poste += row.Players[total.Seat].Poste;
    }
    header_ = ToVariant(header);
    rows_ = ToVariant(rows);
    mySeat_ = int(match.Ultima.value().localSeat);
}

DettaglioCarteMannager::DettaglioCarteMannager(Match& match) : Screen(match.core.navigator)
{
    const PartitaFinita& game = match.Ultima.value();
    const Partita& partita = game.partita;
    std::vector<RiepilogoCartePlayer> rows;
    for (const Seat seat : AllSeats) {
        rows.push_back({SeatOf(game, seat)});
        for (const Carta carta : partita.CarteDi(seat))
            rows.back().InMano.push_back(carta.Id());
    }
    for (const Mano& mano : partita.mani) {
        // A play stores a slot, which the game resolves to the card.
        for (const Giocata& giocata : mano.giocate)
            rows[std::size_t(giocata.seat)].Giocate.push_back(partita[giocata.slot].Id());
    }
    rows_ = ToVariant(rows);
    carteMonte_ = IdsOf(partita.CarteIn(partita.monte));
}

} // namespace zarn
