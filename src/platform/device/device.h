#pragma once

#include "platform/base/enums.h"

#include <QUrl>

namespace zarn {

enum class Reachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };
BOOST_DESCRIBE_ENUM(Reachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork)

/// The phone, or the computer, that the app runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual QString OperatingSystem() const = 0;
    virtual Reachability InternetReachability() const = 0;
    /// False when nothing on this device can open the address.
    virtual bool OpenUrl(const QUrl& url) = 0;
    /// The screen stays lit for as long as the app runs, even when nobody touches it for a while.
    virtual void KeepScreenOn() = 0;
    virtual void Quit() = 0;
};

class SystemDevice final : public Device {
public:
    /// A server on this machine stays reachable when every network is down.
    explicit SystemDevice(const QUrl& server);

    QString OperatingSystem() const override;
    Reachability InternetReachability() const override;
    bool OpenUrl(const QUrl& url) override;
    void KeepScreenOn() override;
    void Quit() override;

private:
    bool serverIsLocal_;
};

} // namespace zarn
