/*
 * Keeps a position in a fixed ring of modes, turns it by steps and enters the mode in front.
 * IsLocked and OnClickEntra read the same ring, so the lock on show and the one applied on entry
 * agree. The position is read from the preferences on construction and written back on leaving.
 */
#include "lobby/choice/carosello_manager.h"

#include "core/records/tournament_rules.h"
#include "shell/menu/main_menu_manager.h"

namespace zarn {
namespace {

constexpr char IndiceKey[] = "ModalitaMenu";

// The saved preference is a position in this list, so reordering it changes the mode that the
// carousel reopens on.
constexpr std::array Order{ModalitaGioco::Starter, ModalitaGioco::Hard,       ModalitaGioco::Battle,
                           ModalitaGioco::Torneo,  ModalitaGioco::TorneoTeam, ModalitaGioco::Ospite};

int Wrapped(int position)
{
    constexpr int count = int(Order.size());
    // The remainder of a negative number is negative in C++: -1 gives -1, then 5 after adding 6. A
    // saved number outside the list is brought into range the same way.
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
    const Core& core = lobby_.core;
    if (Order[Wrapped(position)] == ModalitaGioco::Torneo)
        return !core.title.Torneo.Abilitato;
    if (Order[Wrapped(position)] == ModalitaGioco::TorneoTeam)
        return !core.title.TorneoTeam.Abilitato || !IsApproved(core.player.Team);
    // One variant with the mode enabled at ordinary tables is enough to unlock it. A variant that
    // lacks the mode counts as not offering it.
    return std::ranges::none_of(FivePlayerVariants, [&](VarianteGioco variante) {
        const ModalitaModel* mode = core.title.FindMode(variante, Order[Wrapped(position)]);
        return mode && mode->Abilitato && !mode->IsTorneo;
    });
}

void CaroselloManager::OnClickEntra()
{
    Core& core = lobby_.core;
    const bool teams = Order[indice_] == ModalitaGioco::TorneoTeam;
    if (IsLocked(indice_)) {
        // With the team tournament enabled, the only lock left is the missing approved team, so
        // the message can name it.
        const bool lacksTeam = teams && core.title.TorneoTeam.Abilitato;
        return core.dialogs.Toast(lacksTeam ? "SERVE UN TEAM APPROVATO" : "MODALITA' IN MANUTENZIONE ", 3);
    }
    if (teams)
        return navigator.LoadScene("VariantiTorneoTeam");
    if (Order[indice_] == ModalitaGioco::Torneo) {
        core.selection.IsTorneo = true;
        return navigator.LoadScene("VariantiTorneoZarn");
    }
    // Must be set before the menu moves on, as the table list later opens on this mode.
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
