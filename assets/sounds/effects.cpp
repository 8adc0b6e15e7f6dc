/*
 * Builds short sounds by mixing instrument notes into tracks at set times, and returns them by
 * name. Small phrases such as Run, CardLanding and Win are reused inside larger ones. SoundEffects
 * then finishes each sound in a fixed order: reverberation where wanted, then Cut, then Normalise.
 * Reverberate lengthens the track, so the cut has to follow it, and the level comes last because
 * it is measured on what remains.
 */
#include "sounds/effects.h"

#include "sounds/instruments.h"

namespace zarn::assets {
namespace {

using Instrument = Track (*)(double pitch, double ring);

/// Notes one after another, `gap` seconds apart.
Track Run(Instrument instrument, std::initializer_list<int> pitches, double gap, double ring)
{
    Track run;
    int played = 0;
    for (const int pitch : pitches)
        run.Add(gap * played++, instrument(pitch, ring));
    return run;
}

Track CardLanding()
{
    // The first swish is loudest at 0.8 of its 0.07 seconds, which is 0.056: the slap and the
    // knock start at that moment.
    return Swish(0.07, 1400, 2400, 0.8).Add(0.055, Swish(0.05, 2600, 1200, 0.05), 1.6).Add(0.055, Knock(170, 0.12));
}

/// A trump slammed down on another.
Track Kill()
{
    // Notes 8 ms apart sound as one strum. The last starts at 0.06 + 4 * 0.008 = 0.092 and rings
    // until 0.892, just inside the cut at 0.9.
    return CardLanding().Add(0.055, Knock(95, 0.35), 1.6).Add(0.06, Run(Guitar, {45, 52, 57, 60, 64}, 0.008, 0.8), 0.5);
}

/// Two riffles, then the deck is squared on the table.
Track Shuffle()
{
    Track shuffle;
    for (const double start : {0.0, 0.5}) {
        for (int card = 0; card < 20; ++card) {
            // The cards speed up: the first two are 22.7 ms apart, the last two 11.9 ms. Card 19
            // falls at 0.329, right before the closing swish at 0.33.
            const double time = start + card * (0.023 - 0.0003 * card);
            // The remainder scatters the starting frequency between 1700 and 2800 Hz without a
            // pattern that the ear follows. Swish also seeds its noise with that frequency, so no
            // two cards of a riffle sound the same.
            shuffle.Add(time, Swish(0.022, 1700 + card * 271 % 1100, 1500, 0.1), 0.5 + 0.025 * card);
        }
        shuffle.Add(start + 0.33, Swish(0.15, 2200, 900, 0.3), 0.5);
    }
    return shuffle.Add(1.0, Knock(210, 0.08), 0.5).Add(1.09, Knock(190, 0.1), 0.4);
}

/// Coins that drop in a steady stream while the pitch slides from one note to another.
Track Coins(int count, double fromPitch, double toPitch)
{
    Track coins;
    for (int coin = 0; coin < count; ++coin) {
        // Dividing by count - 1 puts the last coin on toPitch, so there must be at least two
        // coins.
        const double pitch = fromPitch + (toPitch - fromPitch) * coin / (count - 1);
        // Odd coins ring five semitones higher, and the gains cycle through 1, 0.85 and 0.7.
        // Sixteen coins last 15 * 0.055 + 0.16 = 0.985 seconds.
        coins.Add(0.055 * coin, Chime(pitch + (coin % 2 == 0 ? 0 : 5), 0.16), 1 - 0.15 * (coin % 3));
    }
    return coins;
}

Track Win()
{
    // The four marimba notes start at 0, 0.11, 0.22 and 0.33; the strum and the bells enter
    // together at 0.48, a little later than a fifth note would.
    return Run(Marimba, {67, 72, 76, 79}, 0.11, 0.6)
        .Add(0.48, Run(Guitar, {48, 55, 60, 64, 67, 72}, 0.018, 1.8), 0.4)
        .Add(0.48, Run(Chime, {84, 88, 91}, 0.07, 1.4), 0.5);
}

Track Loss()
{
    return Run(Guitar, {64, 62, 60}, 0.24, 1).Add(0.78, Run(Guitar, {45, 52, 57}, 0.04, 1.6), 0.7);
}

Track Jackpot()
{
    return Run(Marimba, {60, 64, 67, 72, 65, 69, 72, 77, 67, 71, 74, 79}, 0.09, 0.5)
        .Add(1.1, Win())
        .Add(1.5, Coins(26, 84, 93), 0.3);
}

} // namespace

std::map<std::string, Track> SoundEffects()
{
    // RenderSounds uses these keys as file names.
    return {
        {"button_in", Run(Marimba, {76, 83}, 0.04, 0.13).Cut(0.18).Normalise(0.35)},
        {"button_out", Run(Marimba, {76, 69}, 0.04, 0.13).Cut(0.18).Normalise(0.32)},
        {"shuffle", Shuffle().Cut(1.3).Normalise(0.5)},
        {"deal", Swish(0.11, 1500, 3200, 0.35).Add(0.08, Knock(260, 0.04), 0.2).Cut(0.14).Normalise(0.4)},
        {"play", CardLanding().Cut(0.2).Normalise(0.6)},
        {"take", Swish(0.3, 2400, 800, 0.4).Add(0.25, Knock(200, 0.09), 0.35).Cut(0.38).Normalise(0.45)},
        {"kill", Kill().Reverberate(0.25).Cut(0.9).Normalise(0.75)},
        {"bid", Run(Marimba, {72, 79}, 0.08, 0.4).Reverberate(0.15).Cut(0.55).Normalise(0.5)},
        {"pass", Knock(240, 0.12).Add(0.13, Knock(205, 0.14), 0.8).Cut(0.3).Normalise(0.5)},
        {"turn", Run(Chime, {79, 84}, 0.12, 0.8).Reverberate(0.25).Cut(1).Normalise(0.4)},
        {"win", Win().Reverberate(0.35).Cut(2.4).Normalise(0.7)},
        {"loss", Loss().Reverberate(0.35).Cut(2.3).Normalise(0.5)},
        // The currency counters roll for as long as these two last.
        {"counter_up", Coins(16, 81, 91).Cut(1).Normalise(0.35)},
        {"counter_down", Coins(9, 84, 74).Cut(0.6).Normalise(0.3)},
        {"chat", Run(Marimba, {84, 88}, 0.07, 0.25).Cut(0.33).Normalise(0.3)},
        {"wheel_tick", Knock(820, 0.035).Add(0, Swish(0.012, 2800, 2000, 0.1), 0.5).Cut(0.045).Normalise(0.35)},
        {"jackpot", Jackpot().Reverberate(0.35).Cut(3.8).Normalise(0.75)},
    };
}

} // namespace zarn::assets
