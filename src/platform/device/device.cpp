#include "platform/device/device.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QHostAddress>
#include <QNetworkInformation>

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
    if (serverIsLocal_ || !QNetworkInformation::loadDefaultBackend())
        return Reachability::ReachableViaLocalAreaNetwork;
    const QNetworkInformation* network = QNetworkInformation::instance();
    if (network->reachability() == QNetworkInformation::Reachability::Disconnected)
        return Reachability::NotReachable;
    return network->transportMedium() == QNetworkInformation::TransportMedium::Cellular
               ? Reachability::ReachableViaCarrierDataNetwork
               : Reachability::ReachableViaLocalAreaNetwork;
}

void SystemDevice::OpenUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

void SystemDevice::Quit()
{
    QCoreApplication::quit();
}

} // namespace zarn
