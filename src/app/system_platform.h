/*
 * Creates the devices of a running program and bundles them into the one Platform that a client is
 * given. The object owns them all, so it has to outlive the client built on it.
 */
#pragma once

#include "platform/device/event_loop_scheduler.h"
#include "platform/device/speaker.h"
#include "platform/net/network_http.h"
#include "platform/net/web_socket_connector.h"
#include "platform/platform.h"

namespace zarn {

/// The real clock, disk, keyring, speaker and network.
class SystemPlatform {
public:
    SystemPlatform(const QDir& profile, const Deployment& deployment)
        : files_(profile), credentials_(profile.absolutePath()), device_(QUrl(deployment.Server)),
          rooms_(QUrl(deployment.Server)), platform_{scheduler_, random_, random_, files_, credentials_,
                                                     speaker_,   device_, http_,   rooms_, deployment}
    {}

    Platform& Get() { return platform_; }

private:
    EventLoopScheduler scheduler_;
    SecureRandom random_;
    DiskFiles files_;
    Keychain credentials_;
    Speaker speaker_;
    SystemDevice device_;
    NetworkHttp http_;
    WebSocketConnector rooms_;
    // Stays last: members are initialised in the order of declaration, and this one is built from
    // those above.
    Platform platform_;
};

} // namespace zarn
