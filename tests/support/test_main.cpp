/*
 * Runs the tests under a message handler that fails the running test on a Qt warning which no live
 * ExpectedWarning claims. Expectations and logs each form a chain through `outer_` from a global
 * head; destructors put the outer one back, so these objects must be destroyed in the reverse
 * order of their creation.
 */
#include <QGuiApplication>

#include <gmock/gmock.h>

#include "support/expected_warning.h"

namespace zarn::test {
namespace {

ExpectedWarning* innermost = nullptr;
LoggedLines* innermostLog = nullptr;

} // namespace

ExpectedWarning::ExpectedWarning(QString text) : text_(std::move(text)), outer_(std::exchange(innermost, this)) {}

ExpectedWarning::~ExpectedWarning()
{
    innermost = outer_;
    EXPECT_GT(seen_, 0) << "no warning came containing: " << text_.toStdString();
}

bool ExpectedWarning::Take(const QString& message)
{
    // The innermost match alone counts the warning, so an outer expectation of the same text may
    // end with 0 seen and fail.
    for (ExpectedWarning* expected = innermost; expected; expected = expected->outer_)
        if (message.contains(expected->text_)) {
            ++expected->seen_;
            return true;
        }
    return false;
}

LoggedLines::LoggedLines() : outer_(std::exchange(innermostLog, this)) {}

LoggedLines::~LoggedLines()
{
    innermostLog = outer_;
}

void LoggedLines::Keep(const QString& line)
{
    for (LoggedLines* log = innermostLog; log; log = log->outer_)
        log->lines_.append(line);
}

} // namespace zarn::test

namespace {

/// A warning from Qt, from QML or from the game is a fault, so it fails the running test.
void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg) {
        zarn::test::LoggedLines::Keep(message);
        std::cerr << message.toStdString() << '\n';
    } else if (!zarn::test::ExpectedWarning::Take(message))
        ADD_FAILURE() << "Warning: " << message.toStdString();
}

} // namespace

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    // Set before the application is built, because its constructor chooses the platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const QGuiApplication application(argc, argv);
    qInstallMessageHandler(FailOnWarning);
    return RUN_ALL_TESTS();
}
