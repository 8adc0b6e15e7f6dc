#include "economy/solitaire/risultato_solitario_manager.h"

namespace zarn {

RisultatoSolitarioManager::RisultatoSolitarioManager(Economy& economy, const Arguments& arguments)
    : Screen(economy.core.navigator), core_(economy.core), video_(this, economy), won_(arguments.won)
{}

void RisultatoSolitarioManager::Back()
{
    if (won_)
        OnClickRitira();
    else
        CloseAnimated();
}

Step RisultatoSolitarioManager::WatchVideo()
{
    if (!std::exchange(videoOffered_, false))
        co_return;
    emit changed();

    const bool loaded = co_await video_.LoadAdUnit();
    if (!loaded) {
        core_.dialogs.Toast("Nessun video disponibile", 2);
        co_return;
    }
    const AdOutcome outcome = co_await video_.Show();
    if (outcome == AdOutcome::Completed)
        OnSolitarioRicompensa(2);
}

void RisultatoSolitarioManager::OnSolitarioRicompensa(int moltiplicatore)
{
    if (!won_ || !IsOpen())
        return;
    core_.cloud.WinSolitario(moltiplicatore * Gemme()).Then(&core_.cloud, [&dialogs = core_.dialogs](bool paid) {
        if (!paid)
            dialogs.Toast("Non è stato possibile accreditare la vincita", 3);
    });
    CloseAnimated();
}

} // namespace zarn
