#pragma once

// The auction. Players bid points; in Chiama Due they first bid ranks, from the ace down, and points after the two.

#include "rules/match/partita.h"

namespace zarn {

inline constexpr int MassimaChiamata = 118;

/// The next bid raises the rank rather than the points.
bool IsAstaACarte(const Partita& partita);
/// Whether a bid is named by its rank.
bool IsOffertaACarte(const Partita& partita, Offerta offerta);
Offerta MinimaOfferta(const Partita& partita);
bool IsOffertaValida(const Partita& partita, Offerta offerta);

/// A hand with no points may be thrown in.
bool IsPezzente(const Partita& partita, Seat seat);
bool HannoPassatoGliAltri(const Partita& partita, Seat seat);

// A seat's own events, with what follows from them.
eventi::Chiamo ChiamoOf(const Partita& partita, Seat seat, Offerta offerta);
eventi::Passo PassoOf(const Partita& partita, Seat seat);

bool Apply(Partita& partita, Seat from, const eventi::Chiamo& event);
bool Apply(Partita& partita, Seat from, const eventi::Passo& event);
bool Apply(Partita& partita, Seat from, const eventi::HannoPassatoTutti& event);
bool Apply(Partita& partita, Seat from, const eventi::Pezzente& event);

} // namespace zarn
