#pragma once

#include "rules/match/partita.h"

namespace zarn {

/// The caller and his partner.
bool IsCompagni(TipoGiocatore ruolo);
int TotaleCompagni(const Partita& partita);

/// The caller's side wins when it has made its call, and otherwise the other does.
bool HoVinto(const Partita& partita, Seat seat);
/// How many stakes the seat has won, or as a negative number lost. The five add up to nothing.
int Poste(const Partita& partita, Seat seat);

/// What the bid alone multiplies the stake by.
int MoltiplicatoreTavolo(const Partita& partita);
/// The stakes that a seat is paid when another player abandons: twice as many for the highest bidder.
int PosteAbbandono(const Partita& partita, Seat seat);
/// What a seat's tournament points are multiplied by.
int MoltiplicatoreTorneo(const Partita& partita, Seat seat);

} // namespace zarn
