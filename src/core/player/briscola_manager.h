#pragma once

#include "core/records/game_enums.h"

namespace zarn {

/// What the player is about to play. The choosing screens write it and any screen reads it.
struct BriscolaManager {
    VarianteGioco Variante = VarianteGioco::GiroMorto;
    ModalitaGioco Modalita = ModalitaGioco::Ospite;
    EnumSessione TipoTavolo = EnumSessione::Null;
    /// The selection is the individual tournament.
    bool IsTorneo = false;

    GameTurnState GameState = GameTurnState::Chiamata;
    /// Seconds after which a won trick is taken without a press.
    double TimeOutPrendi = 15;

    void Reset()
    {
        Variante = VarianteGioco::Null;
        Modalita = ModalitaGioco::Null;
    }
};

} // namespace zarn
