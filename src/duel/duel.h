#pragma once

#include "cards/cards.h"
#include "community/community.h"
#include "core/core.h"
#include "economy/economy.h"
#include "lobby/lobby.h"

namespace zarn {

/// The long-lived objects of the two-player game.
struct Duel {
    Duel(Core& core, Cards& cards, Economy& economy, Lobby& lobby, Community& community);

    Core& core;
    Cards& cards;
    Economy& economy;
    Lobby& lobby;
    Community& community;
    /// Counts the deals that this client has started as the master, in this run.
    int IdMatch = 0;
};

} // namespace zarn
