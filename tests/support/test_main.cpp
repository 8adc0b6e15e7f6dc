#include <QGuiApplication>

#include <gmock/gmock.h>

namespace {

/// A warning from Qt, from QML or from the game is a fault, so it fails the running test.
void FailOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg)
        std::cerr << message.toStdString() << '\n';
    else
        ADD_FAILURE() << "Warning: " << message.toStdString();
}

} // namespace

int main(int argc, char* argv[])
{
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    const QGuiApplication application(argc, argv);
    qInstallMessageHandler(FailOnWarning);
    return RUN_ALL_TESTS();
}
