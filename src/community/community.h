#pragma once

#include "community/competitions.h"
#include "core/core.h"
#include "economy/economy.h"
#include "lobby/lobby.h"
#include "platform/voice/voice_client.h"
#include "shell/shell.h"

namespace zarn {

/// The long-lived objects of friends, chat, teams, tournaments and boards.
struct Community {
    Community(Core& core, Shell& shell, Economy& economy, Lobby& lobby);

    Core& core;
    Shell& shell;
    Economy& economy;
    Lobby& lobby;

    TrialVoice voice{core.platform.scheduler, lobby.rooms};
    Competitions competitions{economy, lobby};
};

} // namespace zarn
