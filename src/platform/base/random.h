#pragma once

#include <QByteArray>

#include <cstdint>

namespace zarn {

/// The only source of chance.
class Random {
public:
    virtual ~Random() = default;

    virtual std::uint64_t Next() = 0;

    /// A whole number from `lowest` to `highest`, both included.
    int Between(int lowest, int highest);
    /// From 0 up to, but not including, 1.
    double Fraction();
    QByteArray Bytes(qsizetype count);
};

/// The same numbers for the same seed, on every machine.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() override;

private:
    std::uint64_t state_;
};

/// The operating system's generator, fit for secrets.
class SecureRandom final : public Random {
public:
    std::uint64_t Next() override;
};

} // namespace zarn
