/*
 * Turns a bid, the points made and a seat's role into a stake multiplier, as the product of three
 * factors.
 */
#include "rules/stakes.h"

namespace zarn {

int GetMoltiplicatore(VarianteGioco variante, int chiamataAttuale, int chiamataMinima)
{
    const bool from81 =
        variante == VarianteGioco::Monte || (variante == VarianteGioco::GiroMorto && chiamataMinima == 91);
    // GiroMorto with a minimum of 91 counts from 81, so a bid of 91 gives 10 / 10 + 1 = 2. A bid
    // below the base is clamped up to 1, and 64 bits keep the subtraction from overflowing.
    const qint64 above = qint64(chiamataAttuale) - (from81 ? 81 : chiamataMinima);
    return int(std::clamp<qint64>(above / 10 + 1, 1, 3));
}

int GetFattoreRuolo(TipoGiocatore tipoGiocatore)
{
    return tipoGiocatore == TipoGiocatore::SuperChimante ? 4 : tipoGiocatore == TipoGiocatore::Chiamante ? 2 : 1;
}

int GetMoltiplicatoreGiocatore(VarianteGioco variante, TipoGiocatore tipoGiocatore, int totaleCompagni,
                               int chiamataAttuale, int startAsta)
{
    const bool doubled = totaleCompagni < 60 || totaleCompagni == PuntiTotali;
    return GetMoltiplicatore(variante, chiamataAttuale, startAsta) * (doubled ? 2 : 1) * GetFattoreRuolo(tipoGiocatore);
}

} // namespace zarn
