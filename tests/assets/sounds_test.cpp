/*
 * Tests the WAV files of the client by reading their samples directly. Load turns a file into a
 * Wav, or into one without samples if it is missing or has another format, so the tests notice a
 * bad file by its emptiness or its length of zero. They check loudness, quiet ends, exact
 * durations, the seam of the soundtrack and the distinctness of the spoken bids.
 */
#include <QDirIterator>
#include <QFile>
#include <QSet>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

const QString folder = ZARN_SHARE_DIR "/client/sounds/";
constexpr int fullScale = 32767;

struct Wav {
    // Starts at 1 so that Seconds gives 0 for a file that was refused, not a division of zero by
    // zero.
    int rate = 1;
    std::vector<int> samples;

    double Seconds() const { return static_cast<double>(samples.size()) / rate; }
};

/// No samples unless the file is whole, 16-bit and mono.
Wav Load(const QString& path)
{
    constexpr qsizetype headerSize = 44;
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const auto word = [&](qsizetype at) { return qFromLittleEndian<qint16>(bytes.data() + at); };
    const auto number = [&](qsizetype at) { return qFromLittleEndian<qint32>(bytes.data() + at); };
    // The size test comes first because the reads after it reach up to byte 43. The length stored
    // at 40 must equal everything after the header, so a truncated file or one with extra chunks
    // is refused.
    if (bytes.size() < headerSize || !bytes.startsWith("RIFF") || word(22) != 1 || word(34) != 16 ||
        number(40) != bytes.size() - headerSize)
        return {};
    Wav wav{number(24)};
    for (qsizetype at = headerSize; at < bytes.size(); at += 2)
        wav.samples.push_back(word(at));
    return wav;
}

TEST(Sounds, AreAudibleNeverClipAndStartAndEndQuietly)
{
    int checked = 0;
    for (QDirIterator files(folder, {"*.wav"}, QDir::Files, QDirIterator::Subdirectories); files.hasNext(); ++checked) {
        const QString path = files.next();
        SCOPED_TRACE(path.toStdString());
        const Wav wav = Load(path);
        // Has to stop the test here, since minmax, front and back need at least one sample.
        ASSERT_FALSE(wav.samples.empty());
        const auto [lowest, highest] = std::ranges::minmax(wav.samples);
        EXPECT_GT(std::max(-lowest, highest), fullScale / 5);
        EXPECT_LT(std::max(-lowest, highest), fullScale * 9 / 10);
        EXPECT_LT(std::abs(wav.samples.front()), fullScale / 20);
        EXPECT_LT(std::abs(wav.samples.back()), fullScale / 20);
    }
    // 608 files: 18 others, and for two genders and five seats the 59 calls, "passo" and the bids
    // 61 to 118.
    EXPECT_EQ(checked, 18 + 10 * 59);
}

TEST(Sounds, CountersLastAsLongAsTheirAnimations)
{
    EXPECT_DOUBLE_EQ(Load(folder + "counter_up.wav").Seconds(), 1.0);
    EXPECT_DOUBLE_EQ(Load(folder + "counter_down.wav").Seconds(), 0.6);
}

TEST(Sounds, SoundtrackLoopsWithoutAClick)
{
    std::vector<int> samples = Load(folder + "soundtrack.wav").samples;
    constexpr int seam = 200;
    ASSERT_GT(samples.size(), 2 * seam);
    // Moves the last 200 samples to the front, so index 199 holds the end of the track and index
    // 200 its beginning.
    std::ranges::rotate(samples, samples.end() - seam);

    // A click is a sharper bend in the wave than the music makes just before it.
    const auto bend = [&](int at) { return std::abs(samples[at] - 2 * samples[at - 1] + samples[at - 2]); };
    int sharpest = 0;
    for (int at = 2; at < seam; ++at)
        sharpest = std::max(sharpest, bend(at));
    // Only the bends at 200 and 201 mix samples from both sides of the join; those up to 199 lie
    // wholly in the tail.
    EXPECT_LE(bend(seam), sharpest);
    EXPECT_LE(bend(seam + 1), sharpest);
}

TEST(Sounds, EverySeatSaysEveryBidInAVoiceOfItsOwn)
{
    QStringList calls{"passo"};
    for (int bid = 61; bid <= 118; ++bid)
        calls << QString::number(bid);

    QSet<size_t> heard;
    for (const char* gender : {"male", "female"})
        for (int seat = 0; seat < 5; ++seat)
            for (const QString& call : calls) {
                const QString name = QString("bids/%1/%2/%3.wav").arg(gender).arg(seat).arg(call);
                const Wav wav = Load(folder + name);
                EXPECT_NEAR(wav.Seconds(), 0.85, 0.6) << name.toStdString();
                heard << qHashRange(wav.samples.begin(), wav.samples.end());
            }
    // Equal recordings hash alike and collapse in the set, so a copied file leaves fewer than 590.
    EXPECT_EQ(heard.size(), 10 * calls.size());
}

} // namespace
