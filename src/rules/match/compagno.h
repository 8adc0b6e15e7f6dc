#pragma once

// The partner call. Whoever holds the called card is the caller's hidden partner, and its suit is trump.

#include "rules/match/partita.h"

namespace zarn {

/// Why a card cannot be called.
enum class Rifiuto { CartaATerra, TeStesso, AlMonte };

/// In Monte, `partita` is the game as it stands after the caller's exchanges.
std::optional<Rifiuto> RifiutoOf(const Partita& partita, Carta carta);

/// The suit in which a hand is strongest; the first of them on a tie.
Seme SemeMigliore(std::span<const Carta> carte);
/// The strongest card of the suit that the hand lacks.
Carta CartaMancante(std::span<const Carta> carte, Seme seme);

/// The event that tells of the caller's exchanges, which he has made in `scambiata`.
eventi::ConfermaCompagnoMonte ConfermaMonteOf(const Partita& scambiata, Carta carta);

bool Apply(Partita& partita, Seat from, const eventi::ConfermaCompagno& event);
bool Apply(Partita& partita, Seat from, const eventi::ConfermaPaloChiamaDue& event);
bool Apply(Partita& partita, Seat from, const eventi::ConfermaCompagnoMonte& event);

} // namespace zarn
