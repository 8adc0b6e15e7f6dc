#pragma once

#include "sounds/track.h"

// Pitches are MIDI note numbers (60 is middle C), and `ring` is the time that a note takes to die away.
namespace zarn::assets {

/// A nylon string, plucked with the thumb.
Track Guitar(double pitch, double ring);
/// A wooden bar under a soft mallet.
Track Marimba(double pitch, double ring);
/// A small bell; high and short, a coin.
Track Chime(double pitch, double ring);
/// A soft held tone that swells and fades.
Track Pad(double pitch, double length);
/// A knock on a table covered with felt.
Track Knock(double hertz, double ring);
/// Card sliding on card: noise whose colour glides between two frequencies, loudest after the fraction `peak`.
Track Swish(double length, double fromHertz, double toHertz, double peak);

} // namespace zarn::assets
