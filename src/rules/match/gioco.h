#pragma once

// The play of the tricks. Nobody has to follow suit.

#include "rules/match/partita.h"

namespace zarn {

/// The first trick of Giro Morto, which is played before there is a trump.
bool IsGiroMorto(const Partita& partita);

/// In that trick nobody but the caller may add so many points that the call is out of reach, unless he has no choice;
/// then he plays one of his cheapest cards.
std::vector<DeckSlot> CarteGiocabili(const Partita& partita, Seat seat);
/// What the call comes down to when the seat has no choice.
std::optional<int> ChiamataScalata(const Partita& partita, Seat seat);

/// Of the current trick, which must hold a card.
Giocata GiocataVincente(const Partita& partita);
/// The kitty goes with the last trick.
int ContaPuntiPresi(const Partita& partita);
/// The card at this position of the trick is a trump that beat a trump.
bool IsAmmazzata(std::span<const Carta> trick, std::size_t position, std::optional<Seme> briscola);

/// The caller, at his turn, can no longer lose a trick and may lay his hand down.
bool SonoACalamano(const Partita& partita, Seat seat);

bool Apply(Partita& partita, Seat from, const eventi::ScalaChiamata& event);
bool Apply(Partita& partita, Seat from, const eventi::TiraCarta& event);
bool Apply(Partita& partita, Seat from, const eventi::RaccogliCarte& event);
bool Apply(Partita& partita, Seat from, const eventi::ShowCalamano& event);

} // namespace zarn
