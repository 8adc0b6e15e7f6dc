/*
 * Works out what each final bid is worth at a table, from its start bid, chip stake and gem
 * settings. The two requirement figures come from the shared table rules.
 */
#include "lobby/stakes/info_posta_manager.h"

#include "lobby/tables/table_rules.h"

namespace zarn {

std::vector<RowInfoPosta> StakeRows(const ZarnRoomProperty& table, bool chiamante)
{
    const OpzioniTavoloModel& options = table.Impostazioni;
    const bool monte = table.Variante == VarianteGioco::Monte;
    const bool from91 = options.StartAsta == 91 && (monte || table.Variante == VarianteGioco::GiroMorto);
    // The base is the bid worth a single stake. Monte starting at 90 gives 81, 91 and 101 with
    // multipliers 1 to 3. Starting at 91 it skips the first, giving 91 and 101 with 2 and 3.
    // Classica starting at 61 gives 61, 71 and 81.
    const int base = monte || from91 ? 81 : options.StartAsta;
    const qint64 share = chiamante ? 2 : 1;

    std::vector<RowInfoPosta> rows;
    for (int multiplier = from91 ? 2 : 1; multiplier <= 3; ++multiplier) {
        rows.push_back({.Chiamata = Saturated(base + qint64(10) * (multiplier - 1)),
                        .Chips = multiplier * share * options.PostaChips,
                        .GemmeVinci = options.IngressoGemme + share * options.CashBackGemme,
                        .GemmeAbbandono = options.IngressoGemme});
    }
    return rows;
}

double InfoPostaManager::DisponibilitaGemme() const
{
    return double(GemmeRichieste(arguments_.table.Impostazioni));
}

double InfoPostaManager::DisponibilitaChips() const
{
    return double(ChipsRichieste(arguments_.table.Variante, arguments_.table.Impostazioni));
}

} // namespace zarn
