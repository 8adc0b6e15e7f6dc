#include "community/community.h"

namespace zarn {

Community::Community(Core& core, Shell& shell, Economy& economy, Lobby& lobby)
    : core(core), shell(shell), economy(economy), lobby(lobby)
{}

} // namespace zarn
