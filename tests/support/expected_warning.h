#pragma once

#include <QStringList>

namespace zarn::test {

/// While it lives, warnings that contain `text` are the ones the test expects: they do not fail it, and
/// the test fails if none came by the time it ends.
class ExpectedWarning {
public:
    explicit ExpectedWarning(QString text);
    ~ExpectedWarning();
    ExpectedWarning(const ExpectedWarning&) = delete;
    ExpectedWarning& operator=(const ExpectedWarning&) = delete;

    /// Whether `message` was expected, counting it if so.
    static bool Take(const QString& message);

private:
    QString text_;
    int seen_ = 0;
    ExpectedWarning* outer_;
};

/// While it lives, the information lines of the log are kept for the test to read.
class LoggedLines {
public:
    LoggedLines();
    ~LoggedLines();
    LoggedLines(const LoggedLines&) = delete;
    LoggedLines& operator=(const LoggedLines&) = delete;

    /// Those written since it was made, or since the last Take.
    QStringList Take() { return std::exchange(lines_, {}); }

    static void Keep(const QString& line);

private:
    QStringList lines_;
    LoggedLines* outer_;
};

} // namespace zarn::test
