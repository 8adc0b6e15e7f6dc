#pragma once

#include "lobby/connection/connect_manager.h"
#include "shell/shell.h"

namespace zarn {

/// The long-lived objects of the connection, the table lists and the waiting room.
struct Lobby {
    Lobby(Core& core, Shell& shell);

    /// The current mode's record; null when the configuration has none.
    const ModalitaModel* CurrentMode() const;

    Core& core;
    RoomClient rooms;
    ConnectManager connection;
    /// The table list opens on the mode that was chosen last.
    ModalitaGioco lastModalita = ModalitaGioco::Null;
};

} // namespace zarn
