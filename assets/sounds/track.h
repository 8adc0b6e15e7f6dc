#pragma once

#include <QByteArray>

#include <vector>

namespace zarn::assets {

/// A mono sound whose full scale is -1 to 1. Times are in seconds.
struct Track {
    int rate = 44100;
    std::vector<double> samples;

    size_t Index(double time) const { return static_cast<size_t>(time * rate + 0.5); }
    double Time(size_t index) const { return static_cast<double>(index) / rate; }

    /// Mixes in a sound of the same rate, growing to hold it.
    Track& Add(double time, const Track& sound, double gain = 1);
    /// Adds the echo of a small warm room, and the time that it needs to die away.
    Track& Reverberate(double wet);
    /// Makes the track exactly this long, ending in silence.
    Track& Cut(double length);
    /// Makes the track exactly this long by mixing what rings on into its start, so that it repeats without a seam.
    Track& Loop(double length);
    Track& Normalise(double peak);

    Track Resampled(int newRate) const;
    /// A 16-bit PCM WAV file.
    QByteArray Wav() const;
};

} // namespace zarn::assets
