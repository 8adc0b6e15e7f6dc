#pragma once

#include "core/records/game_enums.h"
#include "core/records/statistics.h"

namespace zarn {

/// The player's games started and won, by variant and mode.
class StatisticheManager {
public:
    /// Zeros for a mode that keeps no count. Battle includes the games of the former mode Extreme.
    StatisticaPartite GetStatistica(VarianteGioco variante, ModalitaGioco modalita) const;
    /// Adds to the local counts; nothing is kept for a mode that keeps no count.
    void Add(VarianteGioco variante, ModalitaGioco modalita, StatisticaPartite change);

    StatisticaPartite SumVariante(VarianteGioco variante) const;
    StatisticaPartite SumAll() const;

    /// Takes the web API's rows, skipping those that name no count.
    void FillStatisticheDataModel(const std::vector<StatisticaDataModel>& rows);

    StatisticaVariante PlayerStatics;
    /// The web API has answered, so the counts are the player's true totals.
    bool Loaded = false;
};

} // namespace zarn
