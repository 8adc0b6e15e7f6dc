#pragma once

#include "duel/duel.h"
#include "match/match.h"
#include "platform/ads/trial_ads.h"
#include "platform/store/trial_store.h"

namespace zarn {

/// One whole client. It shares nothing with any other, and runs with or without a window.
struct App {
    explicit App(Platform& platform);
    ~App();

    /// Loads the first scene.
    void Start();
    /// Gives a window's engine the objects that views reach as singletons.
    void ExposeTo(QQmlEngine& engine);

    TrialAds ads;

    Core core;
    TrialStore store;
    Cards cards;
    Shell shell;
    Economy economy;
    Lobby lobby;
    Community community;
    Match match;
    Duel duel;
};

} // namespace zarn
