/*
 * Derives ranges, fractions and bytes from the 64-bit numbers of Next. Bytes takes one number per
 * byte, so the order of calls decides what a seeded generator yields.
 */
#include "platform/base/random.h"

#include <QRandomGenerator>

namespace zarn {

int Random::Between(int lowest, int highest)
{
    Q_ASSERT(lowest <= highest);
    // The span is at most 2^32, so the bias of the remainder is below 2^-32.
    const auto span = std::uint64_t(qint64(highest) - lowest + 1);
    // Between(-2, 3) has a span of 6; a Next of 16 leaves remainder 4 and gives 2.
    return int(lowest + qint64(Next() % span));
}

double Random::Fraction()
{
    // Keeps the top 53 bits, which a double holds exactly, so the largest result is 1 - 2^-53.
    return double(Next() >> 11) * 0x1p-53;
}

QByteArray Random::Bytes(qsizetype count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(Next());
    return bytes;
}

std::uint64_t SeededRandom::Next()
{
    // SplitMix64
    std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

std::uint64_t SecureRandom::Next()
{
    return QRandomGenerator::system()->generate64();
}

} // namespace zarn
