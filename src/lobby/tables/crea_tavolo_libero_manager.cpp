/*
 * Handles the arrows of the public table popup and creates the table from what they chose. Each
 * arrow clamps its value and puts the start bid back to the first when its list may have changed.
 * Creation copies the choices into the selection and a new room record, hands it to the connection
 * and closes the popup.
 */
#include "lobby/tables/crea_tavolo_libero_manager.h"

#include "lobby/tables/table_rules.h"

namespace zarn {

CreaTavoloLiberoManager::CreaTavoloLiberoManager(Lobby& lobby, Arguments arguments)
    : Screen(lobby.core.navigator), lobby_(lobby), onCreate_(std::move(arguments.onCreate)),
      variante_(arguments.variante)
{}

void CreaTavoloLiberoManager::OnClickVariante(int step)
{
    // The variant's number serves as its position, so the five-player variants must be numbered
    // from 0 without gaps.
    const auto next = VarianteGioco(std::clamp(int(variante_) + step, 0, int(FivePlayerVariants.size()) - 1));
    if (std::exchange(variante_, next) == next)
        return;
    mani_ = 7;
    indiceChiamata_ = 0;
    emit changed();
}

void CreaTavoloLiberoManager::OnClickCarte(int step)
{
    const int next = std::clamp(mani_ + step, 7, 8);
    // The bid lists differ in length. Classica with 8 hands can stand on index 2, which does not
    // exist with 7.
    if (std::exchange(mani_, next) != next)
        indiceChiamata_ = 0;
    emit changed();
}

void CreaTavoloLiberoManager::OnClickChiamata(int step)
{
    indiceChiamata_ = std::clamp(indiceChiamata_ + step, 0, int(ListaChiamate().size()) - 1);
    emit changed();
}

void CreaTavoloLiberoManager::OnClickCrea()
{
    BriscolaManager& selection = lobby_.core.selection;
    // Set before the table is created, because the player's medals are read for the selected
    // variant.
    selection.Variante = variante_;
    ZarnRoomProperty table{.Variante = variante_, .Modalita = selection.Modalita};
    table.Impostazioni.StartAsta = ChiamataSelezionata();
    // The tick survives a change of variant, so it counts only where no start bid is offered.
    table.Impostazioni.AstaDiretta = astaDiretta_ && !OffersChiamata();
    // A table that costs nothing earns no prize for the games played at it.
    table.Impostazioni.PremioPartite = 0;
    SetHands(table.Impostazioni, variante_, mani_);
    if (lobby_.connection.CreateTavolo(table))
        onCreate_();
    Close();
}

std::vector<int> CreaTavoloLiberoManager::ListaChiamate() const
{
    switch (variante_) {
    case VarianteGioco::GiroMorto:
        return mani_ == 7 ? std::vector{81, 91} : std::vector{71, 81};
    case VarianteGioco::Monte:
        return {90, 91};
    case VarianteGioco::Classica:
        return mani_ == 7 ? std::vector{71, 81} : std::vector{61, 71, 81};
    default:
        return {61};
    }
}

} // namespace zarn
