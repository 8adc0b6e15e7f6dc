/*
 * Answers the app's questions about the machine and hands its requests on to Qt. The constructor
 * settles once whether the server is local, and the reachability check consults that before it
 * asks about any network. Keeping the screen on has an effect on Android alone.
 */
#include "platform/device/device.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QHostAddress>
#include <QNetworkInformation>

#ifdef Q_OS_ANDROID
#include <QJniObject>
#include <QtCore/qcoreapplication_platform.h>
#endif

namespace zarn {

SystemDevice::SystemDevice(const QUrl& server)
    : serverIsLocal_(server.host() == u"localhost" || QHostAddress(server.host()).isLoopback())
{}

QString SystemDevice::OperatingSystem() const
{
    return QSysInfo::prettyProductName();
}

Reachability SystemDevice::InternetReachability() const
{
    // The backend must be loaded before instance() is used, which is null until then. When none
    // can be loaded the state is unknown, and the network counts as reachable.
    if (serverIsLocal_ || !QNetworkInformation::loadDefaultBackend())
        return Reachability::ReachableViaLocalAreaNetwork;
    const QNetworkInformation* network = QNetworkInformation::instance();
    // Only a definite Disconnected counts as unreachable. An unknown or merely local reachability
    // goes on to the medium, where anything but cellular counts as a local network.
    if (network->reachability() == QNetworkInformation::Reachability::Disconnected)
        return Reachability::NotReachable;
    return network->transportMedium() == QNetworkInformation::TransportMedium::Cellular
               ? Reachability::ReachableViaCarrierDataNetwork
               : Reachability::ReachableViaLocalAreaNetwork;
}

bool SystemDevice::OpenUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

void SystemDevice::KeepScreenOn()
{
#ifdef Q_OS_ANDROID
    // The window's flag must be set on the phone's own user-interface thread.
    QNativeInterface::QAndroidApplication::runOnAndroidMainThread([] {
        constexpr jint FlagKeepScreenOn = 0x80;
        const QJniObject activity(QNativeInterface::QAndroidApplication::context());
        const QJniObject window = activity.callObjectMethod("getWindow", "()Landroid/view/Window;");
        if (window.isValid())
            window.callMethod<void>("addFlags", "(I)V", FlagKeepScreenOn);
    });
#endif
    // On a computer the screen saver belongs to its owner's settings, and a game leaves them alone.
}

void SystemDevice::Quit()
{
    QCoreApplication::quit();
}

} // namespace zarn
