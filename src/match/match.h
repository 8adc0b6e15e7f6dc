#pragma once

#include "cards/cards.h"
#include "community/community.h"
#include "core/core.h"
#include "economy/economy.h"
#include "lobby/lobby.h"

namespace zarn {

/// The long-lived objects of the five-player table.
struct Match {
    Match(Core& core, Cards& cards, Economy& economy, Lobby& lobby, Community& community);

    Core& core;
    Cards& cards;
    Economy& economy;
    Lobby& lobby;
    Community& community;
};

} // namespace zarn
