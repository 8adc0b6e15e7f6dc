#pragma once

#include <QString>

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

} // namespace zarn::test
