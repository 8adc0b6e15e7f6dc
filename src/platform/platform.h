#pragma once

#include "platform/base/files.h"
#include "platform/base/random.h"
#include "platform/base/scheduler.h"
#include "platform/device/audio.h"
#include "platform/device/device.h"
#include "platform/net/http.h"
#include "platform/rooms/message_link.h"
#include "platform/storage/credential_store.h"
#include "platform/storage/deployment.h"

namespace zarn {

/// Everything that a client takes from the world. The app is handed the real things, a test their stand-ins.
struct Platform {
    Scheduler& scheduler;
    Random& random;
    /// For passwords, salts and ids.
    Random& secureRandom;
    Files& files;
    CredentialStore& credentials;
    Audio& audio;
    Device& device;
    Http& http;
    RoomConnector& roomConnector;
    Deployment deployment;
};

} // namespace zarn
