#include "lobby/choice/carosello_manager.h"

#include "shell/menu/main_menu_manager.h"

namespace zarn {
namespace {

constexpr char IndiceKey[] = "ModalitaMenu";

constexpr std::array Order{ModalitaGioco::Starter, ModalitaGioco::Hard,       ModalitaGioco::Battle,
                           ModalitaGioco::Torneo,  ModalitaGioco::TorneoTeam, ModalitaGioco::Ospite};

int Wrapped(int position)
{
    constexpr int count = int(Order.size());
    return (position % count + count) % count;
}

} // namespace

CaroselloManager::CaroselloManager(Lobby& lobby)
    : Screen(lobby.core.navigator), lobby_(lobby), indice_(Wrapped(lobby.core.preferences.Int(IndiceKey)))
{}

QStringList CaroselloManager::Modes() const
{
    QStringList names;
    for (const ModalitaGioco modalita : Order)
        names.append(NameOf(modalita));
    return names;
}

bool CaroselloManager::IsLocked(int position) const
{
    return std::ranges::none_of(FivePlayerVariants, [&](VarianteGioco variante) {
        const ModalitaModel* mode = lobby_.core.title.FindMode(variante, Order[Wrapped(position)]);
        return mode && mode->Abilitato && !mode->IsTorneo;
    });
}

void CaroselloManager::OnClickEntra()
{
    if (IsLocked(indice_))
        return lobby_.core.dialogs.Toast("MODALITA' IN MANUTENZIONE ", 3);
    lobby_.lastModalita = Order[indice_];
    navigator.Scene<MainMenuManager>()->OnClickChips();
}

void CaroselloManager::Leave()
{
    lobby_.core.preferences.Set(IndiceKey, indice_);
}

void CaroselloManager::Turn(int steps)
{
    lobby_.core.sounds.PlayIn();
    indice_ = Wrapped(indice_ + steps);
    emit changed();
}

} // namespace zarn
