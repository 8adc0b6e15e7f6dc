/*
 * Synthesises the notes and noises from which the effects and the music are mixed. Guitar,
 * Marimba, Chime and Knock are tables of overtones handed to Struck, which sums them as decaying
 * sines. Pad and Swish shape their own samples under an envelope that starts and ends at zero.
 * Nothing is kept between calls, and the noise has a fixed seed, so equal arguments give equal
 * sounds.
 */
#include "sounds/instruments.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>

namespace zarn::assets {
namespace {

using std::numbers::pi;

// One partial of a struck note. On a 440 Hz marimba, {3.98, 0.22, 3.5} is a tone of 1751 Hz that
// starts at 0.22 of the fundamental's level.
struct Overtone {
    double ratio;
    double gain;
    /// How many times faster than the note it dies away.
    double damping;
};

double Hertz(double pitch)
{
    // Twelve semitones double the frequency: 69 gives 440 Hz and 81 gives 880. Fractions are
    // allowed, and the sliding pitch of Coins relies on them.
    return 440 * std::exp2((pitch - 69) / 12);
}

Track Silence(double length)
{
    Track track;
    track.samples.resize(track.Index(length));
    return track;
}

/// Something struck or plucked: a sum of decaying sines, eased in over `attack` seconds.
Track Struck(double hertz, double ring, double attack, std::initializer_list<Overtone> overtones)
{
    // With a damping of 1, a partial falls to exp(-6), about 0.0025 of its start, by the end of
    // the ring.
    constexpr double decayOverRing = 6;
    Track note = Silence(ring);
    for (const Overtone& overtone : overtones) {
        const std::complex<double> exponent(-decayOverRing * overtone.damping / ring, 2 * pi * hertz * overtone.ratio);
        // Multiplying by one constant turns and shrinks the phasor by a sample's worth, which
        // replaces a sine and an exponential per sample. The phasor starts on the real axis, so
        // its imaginary part, the sound, starts at zero.
        const std::complex<double> step = std::exp(exponent / double(note.rate));
        std::complex<double> phasor = overtone.gain;
        for (double& sample : note.samples) {
            sample += phasor.imag();
            phasor *= step;
        }
    }
    // The ring must be at least as long as the attack, or this would run past the samples.
    for (size_t i = 0; i < note.Index(attack); ++i)
        note.samples[i] *= note.Time(i) / attack;
    // The length is already right; this is for the fade, which takes the remaining 0.0025 down to
    // silence.
    return note.Cut(ring);
}

} // namespace

Track Guitar(double pitch, double ring)
{
    return Struck(Hertz(pitch), ring, 0.004,
                  {{1, 1, 1}, {2.001, 0.5, 1.4}, {3.003, 0.28, 2}, {4.006, 0.12, 3}, {5.01, 0.05, 4}, {6.02, 0.04, 6}});
}

Track Marimba(double pitch, double ring)
{
    return Struck(Hertz(pitch), ring, 0.002, {{1, 1, 1}, {3.98, 0.22, 3.5}, {9.2, 0.03, 8}});
}

Track Chime(double pitch, double ring)
{
    return Struck(Hertz(pitch), ring, 0.002, {{1, 1, 1}, {1.003, 0.3, 1}, {2, 0.25, 1.8}, {2.76, 0.12, 3}});
}

Track Knock(double hertz, double ring)
{
    return Struck(hertz, ring, 0.001, {{1, 1, 1}, {1.59, 0.6, 1.5}, {2.65, 0.4, 2.2}, {4.1, 0.2, 3}});
}

Track Pad(double pitch, double length)
{
    Track note = Silence(length);
    const double speed = 2 * pi * Hertz(pitch);
    for (size_t i = 0; i < note.samples.size(); ++i) {
        const double time = note.Time(i);
        // Squared below, the half sine leaves and reaches zero smoothly, with its full level of 1
        // halfway through.
        const double swell = std::sin(pi * time / length);
        note.samples[i] = swell * swell * (std::sin(speed * time) + 0.3 * std::sin(2.003 * speed * time));
    }
    return note;
}

Track Swish(double length, double fromHertz, double toHertz, double peak)
{
    Track swish = Silence(length);
    std::minstd_rand random(static_cast<unsigned>(fromHertz));
    double low = 0;
    double band = 0;
    double softened = 0;
    for (size_t i = 0; i < swish.samples.size(); ++i) {
        const double progress = swish.Time(i) / length;
        const double noise = double(random()) / std::minstd_rand::max() - 0.5;
        // Coefficient of a state-variable filter, worked out again for each sample as the centre
        // glides: 2400 Hz at a rate of 44100 gives about 0.34. The two lines below must keep their
        // order, since the band update uses the new low value.
        const double tuning = 2 * std::sin(pi * std::lerp(fromHertz, toHertz, progress) / swish.rate);
        low += tuning * band;
        band += tuning * (noise - low - band);
        softened += 0.4 * (band - softened);
        // Both ratios reach 1 at the peak: with 0.8, the level climbs for four fifths of the sound
        // and drops in the last. The peak must lie strictly between 0 and 1.
        const double level = std::min(progress / peak, (1 - progress) / (1 - peak));
        swish.samples[i] = softened * level * level;
    }
    // The filter's output level varies with its frequencies; a common peak of 1 makes the callers'
    // gains comparable.
    return swish.Normalise(1);
}

} // namespace zarn::assets
