/*
 * Keeps the counts of games started and won in a tree of variants and modes, and sums them. Access
 * by variant and mode goes through Find, whose null for a pair without a count becomes zeros on
 * reading and no effect on writing. The totals build on GetStatistica.
 */
#include "core/player/statistiche_manager.h"

#include "platform/base/numbers.h"

namespace zarn {
namespace {

StatisticaPartite Sum(StatisticaPartite a, StatisticaPartite b)
{
    // Added in 64 bits, so the sum cannot overflow before Saturated fits it to the field.
    return {Saturated(qint64(a.Iniziate) + b.Iniziate), Saturated(qint64(a.Vittorie) + b.Vittorie)};
}

/// The fields of the tree are named as the members of the enumerations. Null when there is no such count.
template <class Tree>
auto* Find(Tree& tree, const QString& variante, const QString& modalita)
{
    // Hard only lends its type: a const tree gives a pointer to const, a mutable one a pointer to
    // write through.
    decltype(&tree.Monte.Hard) found = nullptr;
    ForEachField(tree, [&](const char* variantName, auto& modes) {
        ForEachField(modes, [&](const char* modeName, auto& counts) {
            if (variante == QLatin1String(variantName) && modalita == QLatin1String(modeName))
                found = &counts;
        });
    });
    return found;
}

} // namespace

StatisticaPartite StatisticheManager::GetStatistica(VarianteGioco variante, ModalitaGioco modalita) const
{
    const StatisticaPartite* counts = Find(PlayerStatics, NameOf(variante), NameOf(modalita));
    if (!counts)
        return {};
    // With 10 started in Battle and 5 in Extreme the answer is 15. The second lookup is not tested
    // for null, so a variant with Battle must have Extreme too.
    return modalita == ModalitaGioco::Battle ? Sum(*counts, *Find(PlayerStatics, NameOf(variante), "Extreme"))
                                             : *counts;
}

void StatisticheManager::Add(VarianteGioco variante, ModalitaGioco modalita, StatisticaPartite change)
{
    if (StatisticaPartite* counts = Find(PlayerStatics, NameOf(variante), NameOf(modalita)))
        *counts = Sum(*counts, change);
}

StatisticaPartite StatisticheManager::SumVariante(VarianteGioco variante) const
{
    StatisticaPartite total;
    for (const ModalitaGioco modalita : AllModes)
        total = Sum(total, GetStatistica(variante, modalita));
    return total;
}

StatisticaPartite StatisticheManager::SumAll() const
{
    StatisticaPartite total;
    for (const VarianteGioco variante : AllVariants)
        total = Sum(total, SumVariante(variante));
    return total;
}

void StatisticheManager::FillStatisticheDataModel(const std::vector<StatisticaDataModel>& rows)
{
    for (const StatisticaDataModel& row : rows) {
        if (!EnumNamed<VarianteGioco>(row.Variante) || !EnumNamed<ModalitaGioco>(row.Modalita))
            continue;
        // Replaces the counts instead of adding, so taking the same rows twice changes nothing.
        // Pairs without a row keep theirs.
        if (StatisticaPartite* counts = Find(PlayerStatics, row.Variante, row.Modalita))
            *counts = {row.Iniziate, row.Vittorie};
    }
}

} // namespace zarn
