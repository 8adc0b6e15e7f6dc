/*
 * Translates the choices made on each board screen into a query for its BoardLoader. A click
 * changes a choice through Choose, which calls LoadClassifica again and so starts a new load. The
 * roll of honour differs: it posts a form to a web page and converts the rows of the reply into
 * leaderboard entries.
 */
#include "community/boards/board_scenes.h"

namespace zarn {

void ClassificaVariante::OnClickTab(const QString& modalita)
{
    // A name that is no mode keeps the current one, though the board is still loaded again.
    Choose(modalita_, EnumNamed<ModalitaGioco>(modalita).value_or(modalita_));
}

void ClassificaVariante::OnClickPunti()
{
    // The selection is written first, because the next scene is given no arguments.
    core.selection.Variante = Variante;
    core.selection.Modalita = modalita_;
    navigator.LoadScene("ClassificaTotale");
}

void ClassificaVariante::LoadClassifica()
{
    // The monthly prizes are looked up without a mode, whichever tab is open, while the statistic
    // depends on the mode in both cases.
    board.Load({.statistic = (monthly_ ? BoardName::MonthlyChips : BoardName::WeeklyChips)(Variante, modalita_),
                .prizes = ChipsPrizes(core.title, Variante, monthly_ ? ModalitaGioco::Null : modalita_)});
}

void ClassificaModalita::OnClickLeft()
{
    if (MayGoLeft())
        Choose(indiceModalita_, indiceModalita_ - 1);
}

void ClassificaModalita::OnClickRight()
{
    if (MayGoRight())
        Choose(indiceModalita_, indiceModalita_ + 1);
}

void ClassificaModalita::LoadClassifica()
{
    board.Load({.statistic = BoardName::Tokens(Variante, AllModes[indiceModalita_]), .topStandsAlone = true});
}

void ClassificaManager::LoadClassifica()
{
    switch (page_) {
    case Points:
        return GetClassifica("Classifica", BoardName::Points(Variante, core.selection.Modalita));
    case Week:
        return GetClassifica("Classifica della Settimana", BoardName::WeeklyWins);
    case Global:
        return GetClassifica("Classifica Globale", BoardName::Wins);
    case LastWeek:
        // Three entries and none around the player, so one request is enough and Podium has its
        // places.
        return board.Load({.statistic = BoardName::LastWeeksWins, .top = 3, .around = 0});
    }
}

void ClassificaManager::GetClassifica(const QString& title, const QString& statistic)
{
    nomeClassifica_ = title;
    board.Load({.statistic = statistic, .topStandsAlone = true});
}

void ClassificaMedaglie::OnClickTab(const QString& modalita)
{
    Choose(modalita_, EnumNamed<ModalitaGioco>(modalita).value_or(modalita_));
}

void ClassificaMedaglie::LoadClassifica()
{
    board.Load({.statistic = BoardName::Medals(Variante, modalita_), .top = 36, .around = 0});
}

// The newest year offered is the last complete one: a clock in 2024 gives 2023. A clock set before
// 2021 gives FirstYear, so the range is never empty.
AlboManager::AlboManager(Core& core)
    : BoardScreen(core, VarianteGioco::GiroMorto),
      lastYear_(std::max(FirstYear, Clock().WallClock().toLocalTime().date().year() - 1)), anno_(lastYear_)
{}

void AlboManager::OnClickVariante(const QString& variante)
{
    Choose(Variante, EnumNamed<VarianteGioco>(variante).value_or(Variante));
}

void AlboManager::LoadClassifica()
{
    const Form form{{"ANNO", anno_}, {"VARIANTE", Variante}, {"TIPO", TipoClassifica()}};
    // The default query of this overload asks for nothing around the player, so the converted
    // entries make up the whole board.
    board.Load(
        core.web.Post(core.web.Urls().Albo + "GetClassifica.php", form).Then(this, [](const HttpResponse& reply) {
            // The list exists from the start, so a reply that cannot be read gives an empty board
            // instead of a failed source.
            BoardLoader::Entries entries(std::in_place);
            // The position is the number of entries so far: the first row gets 0 and is shown as
            // place 1.
            for (const MedagliereDB& row : ReadRows<MedagliereDB>(reply).value_or(std::vector<MedagliereDB>()))
                entries->push_back({row.PlayFabId, row.DisplayName, {}, row.Punti, int(entries->size())});
            return entries;
        }));
}

void VariantBoardButtons::OnClickClassifica()
{
    // The variant is left in the shared Competitions, where the board's constructor picks it up.
    competitions_.chipsBoard = variante_;
    navigator.LoadScene("ClassificaVariante");
}

void VariantBoardButtons::OnClickMedaglie()
{
    competitions_.medalBoard = variante_;
    navigator.LoadScene("Medagliere");
}

} // namespace zarn
