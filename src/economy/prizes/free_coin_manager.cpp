/*
 * Runs the popup that gives gems for a video: one button loads a video, the other shows it, and a
 * completed one credits the gems and is reported to the web API.
 */
#include "economy/prizes/free_coin_manager.h"

namespace zarn {

FreeCoinManager::FreeCoinManager(Economy& economy)
    : Screen(economy.core.navigator), core_(economy.core), video_(this, economy)
{}

void FreeCoinManager::OnRichiediButton()
{
    SetBusy(true);
    Enter(Waiting);
    // The field starts at 1, so the first request gives (1 + 1) % 2 = 0, the ad-unit network, and
    // the second gives 1, the placement network.
    idNetwork_ = (idNetwork_ + 1) % 2;
    (idNetwork_ == 0 ? video_.LoadAdUnit() : video_.LoadPlacement("FreeCoinVideo")).Then(this, [this](bool loaded) {
        SetBusy(false);
        Enter(loaded ? Loaded : Offered);
    });
}

void FreeCoinManager::OnclickButton()
{
    Enter(Waiting);
    video_.Show().Then(this, [this](AdOutcome outcome) {
        if (outcome == AdOutcome::Completed) {
            core_.cloud.FreeGemme(Gemme());
            core_.web.AddVideo("Free Coin", Gemme(), core_.currencies.Gemme.Amount());
        }
        Enter(outcome == AdOutcome::Skipped ? Skipped : Offered);
    });
}

void FreeCoinManager::Enter(Phase phase)
{
    phase_ = phase;
    emit changed();
}

FreeGemmeButton::FreeGemmeButton(Core& core) : Screen(core.navigator), amount_(core.title.Impostazioni.FreeGemme.Gemme)
{
    SetVisible(core.title.Impostazioni.FreeGemme.Abilitato);
}

} // namespace zarn
