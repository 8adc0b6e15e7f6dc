#pragma once

#include "core/records/game_enums.h"
#include "platform/base/json.h"

#include <QStringList>

namespace zarn::tools {

/// What one table is asked to play.
struct Sitting {
    VarianteGioco variante = VarianteGioco::Classica;
    std::uint64_t seed = 0;
    int mostGames = 0;
    bool faults = false;
};

struct SimulatedGame {
    json::object trace;
    QStringList violations;
};

struct SittingReport {
    /// At least one.
    std::vector<SimulatedGame> games;
    /// How often each noteworthy thing happened.
    std::map<QString, int> tally;
    double virtualSeconds = 0;
};

/// Plays at one new table, whose options come from the seed, until a game breaks it up or the games are played.
SittingReport PlayFivePlayerGames(const Sitting& sitting);

} // namespace zarn::tools
