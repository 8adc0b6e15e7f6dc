#include "match/match.h"

namespace zarn {

Match::Match(Core& core, Cards& cards, Economy& economy, Lobby& lobby, Community& community)
    : core(core), cards(cards), economy(economy), lobby(lobby), community(community)
{}

} // namespace zarn
