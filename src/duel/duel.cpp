#include "duel/duel.h"

namespace zarn {

Duel::Duel(Core& core, Cards& cards, Economy& economy, Lobby& lobby, Community& community)
    : core(core), cards(cards), economy(economy), lobby(lobby), community(community)
{}

} // namespace zarn
