#pragma once

#include "core/core.h"
#include "shell/shell.h"

namespace zarn {

/// The long-lived objects of the connection, the table lists and the waiting room.
struct Lobby {
    Lobby(Core& core, Shell& shell);

    Core& core;
    Shell& shell;
};

} // namespace zarn
