#pragma once

#include "core/cloud/cloud_manager.h"
#include "core/cloud/data_manager.h"
#include "core/dialogs/dialogs.h"
#include "core/player/briscola_manager.h"
#include "core/player/player_data.h"
#include "core/player/session.h"
#include "core/player/statistiche_manager.h"
#include "core/player/virtual_currency.h"
#include "core/records/app_title.h"
#include "core/sounds.h"
#include "core/web/back_end_manager.h"
#include "core/web/remote_images.h"
#include "core/web/word_dictionary.h"
#include "platform/device/gallery.h"
#include "platform/net/game_backend.h"
#include "platform/platform.h"
#include "platform/storage/preferences.h"
#include "platform/ui/navigator.h"

namespace zarn {

/// The long-lived objects that every other folder builds on.
struct Core {
    explicit Core(Platform& platform);

    void ExposeTo(QQmlEngine& engine);

    /// The device's id: random, and kept with the profile.
    QString GetUUID();
    /// Opens an address of the settings or of the configuration in the browser or the messaging app.
    void OpenUrl(const QString& address);

    Platform& platform;
    Preferences preferences;
    Navigator navigator;
    Gallery gallery;
    GameBackend backend;

    AppTitle title;
    PlayerData player;
    BriscolaManager selection;
    StatisticheManager statistics;

    Dialogs dialogs;
    Sounds sounds;
    DataManager serverTime;
    VirtualCurrencyGroupManager currencies;
    BackEndManager web;
    CloudManager cloud;
    WordDictionary dictionary;
    RemoteImages images;
    Session session;
};

} // namespace zarn
