/*
 * Turns the command line and the profile's settings into checked options, then runs one client in
 * one window. A wrong option ends the process with status 2 before any graphical application
 * exists. After that the platform, the client and the window are made in this order, because each
 * uses the one before it and they are destroyed in reverse.
 */
#include "app/app.h"
#include "app/app_window.h"
#include "app/system_platform.h"
#include "platform/ui/canvas.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QIcon>
#include <QStandardPaths>

#include <iostream>

namespace {

using namespace zarn;

struct Options {
    QDir profile;
    Deployment deployment;
    QSize size = DesignSize;
};

[[noreturn]] void Refuse(const QString& reason)
{
    std::cerr << "zarn: " << reason.toStdString() << '\n';
    std::exit(2);
}

QSize ReadSize(const QString& text)
{
    // A split gives at least one part, so first and last exist even for an empty text. A part that
    // is no number becomes 0 and fails the minimum, and "800x600x2" fails on its three parts.
    const QStringList sides = text.split(u'x');
    const QSize size(ParseInt(sides.first()).value_or(0), ParseInt(sides.last()).value_or(0));
    if (sides.size() != 2 || size.width() < 320 || size.height() < 180)
        Refuse("--size takes WIDTHxHEIGHT, at least 320x180");
    return size;
}

Deployment ReadDeployment(const QDir& profile)
{
    const auto text = DiskFiles(profile).Read("settings.json");
    // A missing file means the defaults, while one that exists but cannot be parsed is refused.
    const auto deployment = text ? FromJson<Deployment>(*text) : Deployment{};
    if (!deployment)
        Refuse(profile.filePath("settings.json") + " cannot be read");
    return *deployment;
}

Options ReadOptions(int argc, char* argv[])
{
    // Without a display, so that --help and a wrong argument are answered anywhere.
    const QCoreApplication application(argc, argv);
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);

    QCommandLineParser parser;
    parser.setApplicationDescription("ZARN: Italian card games, online.");
    parser.addHelpOption();
    parser.addOptions({{"server", "The server's address.", "URL"},
                       {"profile", "Where this player's files are kept.", "DIR", dataHome + "/zarn/profile"},
                       {"size", "The window's size.", "WxH", "1280x720"}});
    parser.process(application);
    if (!parser.positionalArguments().isEmpty())
        Refuse("unexpected argument " + parser.positionalArguments().first());

    // The deployment is filled in later, since its file is looked for in the folder made below.
    Options options{.profile = parser.value("profile"), .size = ReadSize(parser.value("size"))};
    if (!options.profile.mkpath("."))
        Refuse("cannot create the folder " + options.profile.path());
    options.deployment = ReadDeployment(options.profile);
    // The command line wins over the settings file, and the address is checked after both have
    // been applied.
    if (parser.isSet("server"))
        options.deployment.Server = parser.value("server");
    const QUrl server(options.deployment.Server);
    if (server.host().isEmpty() || (server.scheme() != u"http" && server.scheme() != u"https"))
        Refuse("the server's address must start with http:// or https://");
    return options;
}

} // namespace

int main(int argc, char* argv[])
{
    // The options' own application object is gone when this returns, which matters because Qt
    // allows one at a time.
    const Options options = ReadOptions(argc, argv);
    const QGuiApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("zarn");
    QGuiApplication::setWindowIcon(QIcon(ShareFolder().filePath("client/images/icon.png")));

    SystemPlatform platform(options.profile, options.deployment);
    App app(platform.Get());
    QObject::connect(
        &application, &QGuiApplication::applicationStateChanged, &app.lobby.rooms,
        [&app](Qt::ApplicationState state) { app.lobby.rooms.SetInBackground(state == Qt::ApplicationSuspended); });
    app.Start();
    const AppWindow window(app, options.size);
    // Without a window there is nothing to wait for, so the process ends with status 1.
    return window.Get() ? QGuiApplication::exec() : 1;
}
