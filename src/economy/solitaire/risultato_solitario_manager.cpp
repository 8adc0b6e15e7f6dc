/*
 * Shows how a solitaire ended and pays a win, either directly or at double after a completed
 * video. Both ways meet in OnSolitarioRicompensa, which credits the gems and closes the screen.
 */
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

void RisultatoSolitarioManager::OnClickRichiediVideo()
{
    // The exchange uses up the offer, so a second click does nothing; after a loss it was never
    // open.
    if (!std::exchange(videoOffered_, false))
        return;
    emit changed();

    SetBusy(true);
    video_.LoadAdUnit().Then(this, [this](bool loaded) {
        SetBusy(false);
        if (loaded)
            ShowVideo();
        else
            core_.dialogs.Toast("Nessun video disponibile", 2);
    });
}

void RisultatoSolitarioManager::ShowVideo()
{
    video_.Show().Then(this, [this](AdOutcome outcome) {
        if (outcome == AdOutcome::Completed)
            OnSolitarioRicompensa(2);
    });
}

void RisultatoSolitarioManager::OnSolitarioRicompensa(int moltiplicatore)
{
    if (!won_ || !IsOpen())
        return;
    // The screen closes at once, so the reply is bound to the cloud and captures the dialogs
    // instead of this. With a prize of 5, a factor of 2 credits 10.
    core_.cloud.WinSolitario(moltiplicatore * Gemme()).Then(&core_.cloud, [&dialogs = core_.dialogs](bool paid) {
        if (!paid)
            dialogs.Toast("Non è stato possibile accreditare la vincita", 3);
    });
    CloseAnimated();
}

} // namespace zarn
