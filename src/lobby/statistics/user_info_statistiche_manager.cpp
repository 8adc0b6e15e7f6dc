/*
 * Fills the statistics popup with one row for each of four modes and a last row of totals, rebuilt
 * whenever a variant is picked.
 */
#include "lobby/statistics/user_info_statistiche_manager.h"

namespace zarn {
namespace {

struct UserInfoStatistic : StatisticaPartite {
    ModalitaGioco Modalita = ModalitaGioco::Null;
    QString Percentuale;
};
BOOST_DESCRIBE_STRUCT(UserInfoStatistic, (StatisticaPartite), (Modalita, Percentuale))

UserInfoStatistic LineOf(ModalitaGioco modalita, StatisticaPartite games)
{
    // Without games the share is 0 instead of a division by zero. One win in three games gives
    // 33.33, shown as 33,33.
    const double share = games.Iniziate > 0 ? 100.0 * games.Vittorie / games.Iniziate : 0;
    return {games, modalita, QString::number(share, 'f', 2).replace(u'.', u',')};
}

} // namespace

void UserInfoStatisticheManager::OnClickVariante(int variante)
{
    using enum ModalitaGioco;
    // A number that is no listed variant leaves the present one in place, and the rows are rebuilt
    // all the same. Start relies on this path for the first fill.
    const auto chosen = EnumNumbered<VarianteGioco>(variante);
    if (chosen && std::ranges::count(AllVariants, *chosen) > 0)
        variante_ = *chosen;
    std::vector<UserInfoStatistic> lines;
    for (const ModalitaGioco modalita : {Ospite, Starter, Hard, Battle})
        lines.push_back(LineOf(modalita, core_.statistics.GetStatistica(variante_, modalita)));
    lines.push_back(LineOf(Null, core_.statistics.SumVariante(variante_)));
    lines_.Assign(lines);
    emit changed();
}

} // namespace zarn
