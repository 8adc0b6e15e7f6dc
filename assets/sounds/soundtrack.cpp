/*
 * Plays a fixed score of 32 bars into one track and folds it into a loop. Played renders a single
 * bar, whose notes may ring beyond its end, and Soundtrack lays the bars a bar length apart so
 * that those tails overlap. The finishing steps then work on the whole piece.
 */
#include "sounds/soundtrack.h"

#include "sounds/instruments.h"

#include <array>

namespace zarn::assets {
namespace {

// At 0.7 seconds a beat, a bar lasts 2.1 seconds and the 32 bars 67.2.
constexpr double beat = 0.7;
constexpr double barLength = 3 * beat;
// Shares the number range of the pitches, so pitch 0 cannot be used as a note.
constexpr int rest = 0;

/// The bass note, then three chord notes upwards.
using Chord = std::array<int, 4>;
constexpr Chord cMajor{48, 55, 60, 64}, dMinor{50, 57, 62, 65}, eMinor{40, 55, 59, 64}, eSeventh{40, 56, 59, 62},
    fMajor{41, 57, 60, 65}, fMinor{41, 56, 60, 65}, gSeventh{43, 55, 59, 65}, aMinor{45, 57, 60, 64};

struct Bar {
    Chord chord;
    /// One note for each beat.
    std::array<int, 3> melody;
};

constexpr auto score = std::to_array<Bar>({
    {cMajor, {76, rest, 79}}, {eMinor, {79, rest, 71}},   {fMajor, {69, 72, 77}},     {cMajor, {76, rest, rest}},
    {dMinor, {74, rest, 77}}, {aMinor, {76, rest, 72}},   {dMinor, {69, 72, 76}},     {gSeventh, {74, rest, rest}},
    {cMajor, {76, rest, 79}}, {eMinor, {83, rest, 79}},   {fMajor, {81, 79, 77}},     {cMajor, {76, rest, 72}},
    {dMinor, {74, 77, 69}},   {gSeventh, {71, rest, 74}}, {cMajor, {72, rest, rest}}, {eSeventh, {rest, 68, 71}},
    {aMinor, {72, rest, 76}}, {eSeventh, {74, rest, 71}}, {aMinor, {72, 71, 69}},     {eMinor, {71, rest, 67}},
    {fMajor, {69, 72, 77}},   {cMajor, {79, rest, 76}},   {dMinor, {77, 76, 74}},     {eSeventh, {76, rest, rest}},
    {fMajor, {81, rest, 77}}, {fMinor, {80, rest, 77}},   {cMajor, {79, 76, 72}},     {aMinor, {76, rest, rest}},
    {dMinor, {77, 74, 69}},   {gSeventh, {71, 74, 71}},   {cMajor, {72, rest, rest}}, {gSeventh, {rest, rest, rest}},
});

Track Played(const Bar& bar)
{
    Track music;
    music.Add(0, Guitar(bar.chord[0], 3), 0.6);
    // The accompaniment climbs the chord in quavers and comes back.
    int quaver = 1;
    // Quavers 1 to 5 fall at 0.35 to 1.75 seconds; the bass note stands in for quaver 0. The top
    // note of the chord is slightly louder.
    for (const size_t voice : {1, 2, 3, 2, 1})
        music.Add(quaver++ * beat / 2, Guitar(bar.chord[voice], 1.7), voice == 3 ? 0.3 : 0.24);
    // A pad lasts 2.52 seconds, so it fades out while the pad of the next bar is already swelling.
    for (const size_t voice : {1, 2})
        music.Add(0, Pad(bar.chord[voice], 1.2 * barLength), 0.05);

    int count = 0;
    for (const int pitch : bar.melody) {
        // A rest still counts its beat. The melody comes 12 ms after the beat, so it does not
        // strike together with the accompaniment.
        if (pitch != rest)
            music.Add(count * beat + 0.012, Guitar(pitch, count == 0 ? 3 : 2), count == 0 ? 0.62 : 0.5);
        ++count;
    }
    return music;
}

} // namespace

Track Soundtrack()
{
    Track music;
    // A breath before the first bar: the file then starts and ends at the quietest moment of the piece.
    constexpr double leadIn = 0.02;
    for (size_t bar = 0; bar < score.size(); ++bar)
        music.Add(leadIn + double(bar) * barLength, Played(score[bar]));
    // The order matters. Resampling first leaves less work for the rest, and the reverberation
    // must come before the loop, so that its tail is folded into the start as well. The loop
    // length leaves out the lead-in, whose 0.02 seconds at the end wrap round. Folding adds
    // samples up, so the level is set last.
    return music.Resampled(22050).Reverberate(0.4).Loop(score.size() * barLength).Normalise(0.7);
}

} // namespace zarn::assets
