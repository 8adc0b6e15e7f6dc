/*
 * Mixes, shapes, resamples and encodes mono sound. The methods that change a track return it, so
 * that calls can be chained, while Resampled and Wav leave it as it is. Samples are doubles that
 * may exceed full scale while sounds are being mixed; Wav clips them, so the level should be
 * settled with Normalise beforehand. Times become sample positions through Index, which rounds to
 * the nearest.
 */
#include "sounds/track.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace zarn::assets {
namespace {

using std::numbers::pi;

/// A sinc under a Hann window that ends at `x` = ±`lobes`.
double WindowedSinc(double x, double lobes)
{
    if (std::abs(x) >= lobes)
        return 0;
    // At 0 the quotient would be 0 / 0; its limit is 1.
    return (x == 0 ? 1 : std::sin(pi * x) / (pi * x)) * (0.5 + 0.5 * std::cos(pi * x / lobes));
}

} // namespace

Track& Track::Add(double time, const Track& sound, double gain)
{
    const size_t start = Index(time);
    // The maximum keeps a longer track whole when a short sound is mixed into its middle.
    samples.resize(std::max(samples.size(), start + sound.samples.size()));
    for (size_t i = 0; i < sound.samples.size(); ++i)
        samples[start + i] += gain * sound.samples[i];
    return *this;
}

Track& Track::Reverberate(double wet)
{
    constexpr double decayTime = 1.4;
    // The echoes below are copies of the track, so the room for their tail has to exist first.
    samples.resize(samples.size() + Index(decayTime));

    // Damped echoes of unrelated lengths, then two all-pass filters that smear them.
    Track room{rate};
    for (const double delay : {0.0297, 0.0371, 0.0411, 0.0437, 0.0503, 0.0571}) {
        const size_t lag = Index(delay);
        // An echo loses 60 dB over the decay time whatever its delay: 0.0297 seconds gives a
        // feedback of about 0.86 and 0.0571 about 0.75, since the longer one goes round less
        // often.
        const double feedback = std::pow(0.001, delay / decayTime);
        Track echo = *this;
        double damped = 0;
        for (size_t i = lag; i < samples.size(); ++i) {
            // A low-pass filter inside the feedback: high frequencies lose more on each trip, so
            // the tail grows duller as it fades.
            damped += 0.6 * (echo.samples[i - lag] - damped);
            echo.samples[i] += feedback * damped;
        }
        room.Add(delay, echo, 1.0 / 6);
    }
    for (const double delay : {0.005, 0.0017}) {
        const size_t lag = Index(delay);
        // The loop overwrites the room's samples but needs the unfiltered input at i - lag as well
        // as the filtered output there, hence the copy.
        const std::vector<double> input = room.samples;
        for (size_t i = lag; i < input.size(); ++i)
            room.samples[i] = input[i - lag] + 0.7 * (room.samples[i - lag] - input[i]);
    }
    return Add(0, room, wet);
}

Track& Track::Cut(double length)
{
    samples.resize(Index(length));
    // The fade takes the last eighth and runs backwards from the final sample, which becomes 0. A
    // cut to 0.18 seconds at 44100 keeps 7938 samples and fades 992. Fewer than 8 samples get no
    // fade.
    const size_t fade = samples.size() / 8;
    for (size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= Time(i) / Time(fade);
    return *this;
}

Track& Track::Loop(double length)
{
    const size_t count = Index(length);
    // The remainder also wraps a tail longer than the loop itself. A track shorter than the loop
    // skips this and is padded with silence.
    for (size_t i = count; i < samples.size(); ++i)
        samples[i % count] += samples[i];
    samples.resize(count);
    return *this;
}

Track& Track::Normalise(double peak)
{
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The larger of the two extremes decides: samples from -0.5 to 0.8 and a peak of 0.4 give a
    // gain of 0.5. The track needs at least one sample that is not zero.
    const double gain = peak / std::max(-lowest, highest);
    for (double& sample : samples)
        sample *= gain;
    return *this;
}

Track Track::Resampled(int newRate) const
{
    // Output samples fall on only `phases` different places between two input samples: one filter for each.
    constexpr size_t reach = 12;
    // From 22050 to 16000 the common divisor is 50, which gives 320 phases and a stride of 441;
    // from 44100 to 22050 it is one phase and a stride of 2.
    const auto phases = static_cast<size_t>(newRate / std::gcd(rate, newRate));
    const auto stride = static_cast<size_t>(rate / std::gcd(rate, newRate));
    // Frequencies above half the lower rate would fold back as false tones. Cutting at 0.9 of that
    // limit leaves the filter some width to fall off.
    const double band = 0.9 * std::min(1.0, double(newRate) / rate);
    std::vector<std::vector<double>> filters(phases);
    for (size_t phase = 0; phase < phases; ++phase)
        for (size_t tap = 0; tap <= 2 * reach; ++tap) {
            // The conversion to double comes first, because an unsigned tap - reach would wrap
            // round for the taps before the centre.
            const double distance = double(tap) - reach - double(phase) / double(phases);
            filters[phase].push_back(band * WindowedSinc(distance * band, reach * band));
        }

    // Twelve zeros on either side let the filter read past both ends of the sound. Sample i sits
    // at i + 12, under the centre tap.
    std::vector<double> padded(samples.size() + 2 * reach);
    std::ranges::copy(samples, padded.begin() + reach);
    Track result{newRate};
    // The place counts in steps of 1 / phases of an input sample: the quotient is the input
    // sample, the remainder picks the filter.
    for (size_t place = 0; place / phases < samples.size(); place += stride) {
        const std::vector<double>& filter = filters[place % phases];
        result.samples.push_back(std::inner_product(filter.begin(), filter.end(), &padded[place / phases], 0.0));
    }
    return result;
}

QByteArray Track::Wav() const
{
    constexpr quint16 pcm = 1, channels = 1, sampleBytes = 2;
    const auto dataBytes = static_cast<quint32>(samples.size() * sampleBytes);
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // What follows this field: 4 bytes of form type, 24 of format chunk and 8 of data header, then
    // the samples.
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << pcm << channels << quint32(rate) << quint32(rate * sampleBytes) << sampleBytes
        << quint16(8 * sampleBytes);
    out.writeRawData("data", 4);
    out << dataBytes;
    // Without the clamp, a sample beyond full scale would not fit into 16 bits. A sample of 0.7
    // becomes 22937.
    for (const double sample : samples)
        out << static_cast<qint16>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767));
    return file;
}

} // namespace zarn::assets
