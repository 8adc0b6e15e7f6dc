#include "lobby/lobby.h"

namespace zarn {

Lobby::Lobby(Core& core, Shell& shell) : core(core), shell(shell) {}

} // namespace zarn
