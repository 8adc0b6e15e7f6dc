#pragma once

#include "economy/economy.h"
#include "lobby/lobby.h"
#include "rules/match/partita.h"

namespace zarn {

/// A game that has reached its result, as the end-of-match scene takes it over.
struct PartitaFinita {
    Partita partita;
    MatchRef ref;
    /// By seat.
    std::vector<RoomPlayer> players;
    Seat localSeat{};
    AbusoChatList chat;
};

/// The long-lived objects of the five-player table.
struct Match {
    Match(Core& core, Economy& economy, Lobby& lobby);

    /// Leaves the room for the screen that a table of this mode is entered from.
    void LeaveTable(ModalitaGioco modalita);

    Core& core;
    Economy& economy;
    Lobby& lobby;

    // The deal passes round, and the games are numbered, from one table to the next.
    std::optional<Seat> DealerId;
    int IdMatch = 0;

    /// The games played in a row at this table, oldest first.
    std::vector<PartitaFinita> Partite;
};

} // namespace zarn
