#include "core/briscola_function.h"

namespace zarn {
namespace {

constexpr QColor White(255, 255, 255);
constexpr QColor Yellow(255, 235, 4);
constexpr QColor Red(255, 0, 0);
constexpr QColor Green(0, 255, 0);

} // namespace

int GetMoltiplicatore(VarianteGioco variante, int chiamataAttuale, int chiamataMinima)
{
    const bool from81 =
        variante == VarianteGioco::Monte || (variante == VarianteGioco::GiroMorto && chiamataMinima == 91);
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

QColor GetChiamataColor(int value)
{
    if (value <= 90)
        return White;
    if (value <= 100)
        return Yellow;
    return value == 118 ? Red : Green;
}

QColor GetColorChiamataMinima(int chiamataMinima)
{
    return chiamataMinima == 71 || chiamataMinima == 91 ? Yellow : White;
}

QColor ConvertiHexToFloat(const QString& hex)
{
    const QColor color(u'#' + hex.left(6));
    return hex.size() >= 6 && color.isValid() ? color : White;
}

QString GetUserNameFromTelefonNumber(const QString& prefisso, const QString& telefono)
{
    return QString(prefisso + telefono).remove(u'+');
}

} // namespace zarn
