#pragma once

#include "core/records/game_enums.h"

namespace zarn {

/// One game at one table.
struct MatchRef {
    VarianteGioco Variante = VarianteGioco::Null;
    ModalitaGioco Modalita = ModalitaGioco::Null;
    QString IdTavolo;
    int IdMatch = 0;
};

struct Amounts {
    int Gemme = 0;
    int Chips = 0;
    int Gettoni = 0;

    bool operator==(const Amounts&) const = default;
};

/// What the web API's ledger is told of one movement of currency.
struct WriteEventDataModel {
    QString PlayFabId;
    QString DisplayName;
    QString Titolo;
    QString IdTavolo;
    int IdMatch = 0;
    QString Variante;
    QString Modalita;
    /// A debit is negative once it has succeeded; a failed one is reported as it was asked for.
    Amounts Movimento;
    /// The balances before the movement.
    Amounts Attuali;
};

} // namespace zarn
