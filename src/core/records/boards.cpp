/*
 * Builds leaderboard names from a variant plus a mode or period, and picks the prize lists that go
 * with the boards. The names are plain concatenations of fixed text and enum names, so renaming an
 * enumerator or changing a prefix's case leads to a different board. Chips and tournament prizes
 * are copied from AppTitle, while team prizes are worked out from the pool.
 */
#include "core/records/boards.h"

#include "core/records/tournament_rules.h"

namespace zarn {
namespace {

QString Joined(const char* prefix, VarianteGioco variante, ModalitaGioco modalita)
{
    // Null adds no suffix: Points gives "Punti_Monte_Hard" for Monte and Hard, but
    // "Totale_Punti_Monte" for Monte and Null.
    const QString name = prefix + NameOf(variante);
    return modalita == ModalitaGioco::Null ? name : name + '_' + NameOf(modalita);
}

} // namespace

QString BoardName::WeeklyChips(VarianteGioco variante, ModalitaGioco modalita)
{
    return Joined("CHIPS_", variante, modalita);
}

QString BoardName::MonthlyChips(VarianteGioco variante, ModalitaGioco modalita)
{
    return Joined("TOTALE_CHIPS_", variante, modalita);
}

QString BoardName::Tokens(VarianteGioco variante, ModalitaGioco modalita)
{
    return Joined("Gettoni_", variante, modalita);
}

QString BoardName::Points(VarianteGioco variante, ModalitaGioco modalita)
{
    return Joined(modalita == ModalitaGioco::Null ? "Totale_Punti_" : "Punti_", variante, modalita);
}

QString BoardName::Medals(VarianteGioco variante, ModalitaGioco modalita)
{
    return Joined("MEDAGLIE_", variante, modalita);
}

QString BoardName::Tournament(VarianteGioco variante, EnumNomeClassifica period)
{
    // For Monte and Weekly: "PUNTI_TORNEO_Monte_Weekly".
    return "PUNTI_TORNEO_" + NameOf(variante) + '_' + NameOf(period);
}

QString BoardName::DailyManche(VarianteGioco variante)
{
    return "PUNTI_CHIPS_" + NameOf(variante) + "_TORNEO_TEAM";
}

QString BoardName::WeeklyManches(VarianteGioco variante)
{
    return NameOf(variante) + "_GIOCATORI_SETTIMANA";
}

QString BoardName::WeeklyTeams(VarianteGioco variante)
{
    return NameOf(variante) + "_TEAM_SETTIMANA";
}

std::vector<PrizeTable> ChipsPrizes(const AppTitle& title, VarianteGioco variante, ModalitaGioco modalita)
{
    const auto tables = title.PrizeTables.find(variante);
    if (tables == title.PrizeTables.end())
        return {};
    const std::vector<ListPrizeTableModalita>& lists = tables->second.ModalitaItems;
    // Unlike in Joined, Null is not dropped here: its prizes are in the list whose Modalita reads
    // "Null". The first list of that name is used.
    const auto list = std::ranges::find(lists, NameOf(modalita), &ListPrizeTableModalita::Modalita);
    return list == lists.end() ? std::vector<PrizeTable>() : list->PrizeItems;
}

std::vector<PrizeTable> TournamentPrizes(const AppTitle& title, VarianteGioco variante, EnumNomeClassifica period)
{
    const VarianteTorneo& torneo = TorneoOf(title.Torneo, variante);
    switch (period) {
    case EnumNomeClassifica::Weekly:
        return torneo.PrizeItemsSettimana;
    case EnumNomeClassifica::Monthly:
        return torneo.PrizeItemsMese;
    case EnumNomeClassifica::Season:
        return torneo.PrizeItemsStagione;
    // The daily board has no prize list, so it gets the empty result below.
    case EnumNomeClassifica::Daily:
        break;
    }
    return {};
}

std::vector<PrizeTable> TeamPrizes(const AppTitle& title, VarianteGioco variante)
{
    const VarianteTorneoTeamDataModel* torneo = title.TorneoTeam.Find(variante);
    const qint64 pool = torneo ? torneo->MontepremiGemme : 0;
    // The 64-bit pool keeps the product with 3 from overflowing. Each share is rounded down: 1001
    // gives 500, 300 and 200, and one gem is not handed out. For a variant without a team
    // tournament the pool is 0, yet the three rows and their medals remain.
    return {{.Posizione = 1, .Gemme = int(pool / 2), .MedagliaOro = true},
            {.Posizione = 2, .Gemme = int(pool * 3 / 10), .MedagliaArgento = true},
            {.Posizione = 3, .Gemme = int(pool / 5), .MedagliaBronzo = true}};
}

} // namespace zarn
