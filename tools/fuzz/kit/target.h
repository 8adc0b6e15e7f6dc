#pragma once

#include <QByteArrayList>
#include <QDateTime>

#include <memory>

namespace zarn::fuzz {

/// What one fuzzer feeds. A crash, a sanitizer's report, an exception that escapes and any warning are findings.
class Target {
public:
    virtual ~Target() = default;

    /// Sound inputs to start from.
    virtual QByteArrayList Seeds() = 0;
    virtual void Run(const QByteArray& input) = 0;
    /// A target that keeps a world for a run of inputs looks for leaks itself, with `CheckForLeaks` once a run:
    /// libFuzzer would scan the whole heap after every input that covers something new, which takes most of the time.
    virtual bool ChecksLeaks() const { return false; }
};

/// Aborts, having printed the sanitizer's report, when memory is no longer reachable. Does nothing without one.
void CheckForLeaks();

/// Each fuzzer defines it.
std::unique_ptr<Target> MakeTarget();

/// The first line, and all that follows it.
inline std::pair<QByteArray, QByteArray> SplitFirstLine(const QByteArray& text)
{
    const qsizetype end = text.indexOf('\n');
    return {end < 0 ? text : text.first(end), end < 0 ? QByteArray() : text.sliced(end + 1)};
}

inline QDateTime StartTime()
{
    return {QDate(2026, 6, 10), QTime(12, 0), Qt::UTC};
}

} // namespace zarn::fuzz
