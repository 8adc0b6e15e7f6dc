#pragma once

#include "server/common/functions.h"

namespace zarn::server {

/// The game that a function call names, with the stakes that the configuration gives its mode.
struct Game {
    QString table;
    int match;
    VarianteGioco variante;
    ModalitaGioco modalita;
    ImpostazioniPosta posta;
};

/// Refuses a call that names no table, or a variant or mode that is not configured.
Game GameOf(const FunctionCall& call);
const ImpostazioniPosta& StakesOf(const AppTitle& title, VarianteGioco variante, ModalitaGioco modalita);

/// The most stakes that one seat wins or loses in a game: the highest bid (3) by a lone caller (4) with cappotto (2).
constexpr qint64 MostStakes(VarianteGioco variante)
{
    return IsFivePlayer(variante) ? 3 * 4 * 2 : 1;
}

/// The same when another player abandons: the highest bid (3) for the caller (2).
constexpr qint64 MostStakesByAbandonment(VarianteGioco variante)
{
    return IsFivePlayer(variante) ? 3 * 2 : 1;
}

} // namespace zarn::server
