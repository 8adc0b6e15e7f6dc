/*
 * Has espeak-ng speak each call in each voice and writes the results as small WAV files. One
 * parallel task handles one voice, and every clip passes through Spoken, resampling, levelling and
 * trimming in that order. A failure in any task ends the run with an error.
 */
#include "sounds/voices.h"

#include "renderer/job.h"
#include "sounds/track.h"

#include <QProcess>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cmath>

namespace zarn::assets {
namespace {

// Both ends are included: 58 bids and "passo" make 59 clips a voice, 590 in all.
constexpr int lowestBid = 61;
constexpr int highestBid = 118;
constexpr int clipRate = 16000;

// The folder lies below client/sounds/bids, and the variant is appended to the Italian voice.
// Pitch and speed are passed to espeak-ng as they are.
struct Voice {
    const char* folder;
    const char* variant;
    int pitch;
    int wordsPerMinute;
};

constexpr auto voices = std::to_array<Voice>({
    {"male/0", "m3", 42, 170},
    {"male/1", "m1", 36, 162},
    {"male/2", "m2", 52, 176},
    {"male/3", "m4", 30, 166},
    {"male/4", "m7", 58, 180},
    {"female/0", "f2", 52, 170},
    {"female/1", "f1", 58, 164},
    {"female/2", "f3", 48, 176},
    {"female/3", "f4", 62, 172},
    {"female/4", "f5", 44, 168},
});

Track Spoken(const Voice& voice, const QString& text)
{
    // The output is taken as 16-bit mono behind a plain 44-byte header. Only the rate is read from
    // it; the samples are assumed to run to the end of the output.
    constexpr qsizetype rateOffset = 24, headerSize = 44;
    QProcess speaker;
    speaker.start("espeak-ng", {"--stdout", "-v", QString("it+") + voice.variant, "-a", "60", "-p",
                                QString::number(voice.pitch), "-s", QString::number(voice.wordsPerMinute), text});
    // The wait also fails when the program cannot be started or exceeds Qt's default limit of 30
    // seconds.
    const bool finished = speaker.waitForFinished() && speaker.exitCode() == 0;
    const QByteArray wav = speaker.readAllStandardOutput();
    if (!finished || wav.size() <= headerSize)
        throw RenderError("espeak-ng could not say " + text);

    Track speech{qFromLittleEndian<qint32>(wav.data() + rateOffset)};
    // An odd byte at the end is ignored.
    for (qsizetype at = headerSize; at + 1 < wav.size(); at += 2)
        speech.samples.push_back(qFromLittleEndian<qint16>(wav.data() + at) / 32768.0);
    return speech;
}

void TrimSilence(Track& speech)
{
    auto& samples = speech.samples;
    // About 1/175 of the peak of 0.7 that the speech has been given, so trimming has to come after
    // Normalise.
    const auto audible = [](double sample) { return std::abs(sample) > 0.004; };
    // The base of a reverse iterator is the place just after the sample it found, so the last
    // audible sample stays. If nothing is audible, the track ends up empty.
    samples.erase(std::find_if(samples.rbegin(), samples.rend(), audible).base(), samples.end());
    samples.erase(samples.begin(), std::ranges::find_if(samples, audible));
}

} // namespace

void RenderSpokenBids(const Job& job)
{
    QStringList calls{"passo"};
    for (int bid = lowestBid; bid <= highestBid; ++bid)
        calls << QString::number(bid);

    InParallel(voices.size(), [&](qsizetype index) {
        const Voice& voice = voices.at(static_cast<size_t>(index));
        // The list is shared by the threads; the const view keeps it from detaching under them.
        for (const QString& call : std::as_const(calls)) {
            Track speech = Spoken(voice, call).Resampled(clipRate).Normalise(0.7);
            TrimSilence(speech);
            job.Write(QString("client/sounds/bids/%1/%2.wav").arg(voice.folder, call), speech.Wav());
        }
    });
}

} // namespace zarn::assets
