#pragma once

// The events that only the two-player game raises. The others are those of the five-player game.

#include "rules/match/match_events.h"

namespace zarn::eventi {

struct Forfait {
    static constexpr auto Code = MatchEvent::Forfait;
    int IDPLAYER = 0;
};
BOOST_DESCRIBE_STRUCT(Forfait, (), (IDPLAYER))

/// Nothing at this table raises it, and it moves no turn: each turn follows from the take before it.
struct NextPlayer {
    static constexpr auto Code = MatchEvent::NextPlayer;
    int IDPLAYER = 0;
};
BOOST_DESCRIBE_STRUCT(NextPlayer, (), (IDPLAYER))

} // namespace zarn::eventi
