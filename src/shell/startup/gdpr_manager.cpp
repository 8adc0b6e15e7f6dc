#include "shell/startup/gdpr_manager.h"

namespace zarn {
namespace {

constexpr char AccettoKey[] = "Accetto";
constexpr char ConsensoKey[] = "Consenso";

} // namespace

bool HasAdConsent(const Preferences& preferences)
{
    return preferences.Int(ConsensoKey) != 0;
}

void GdprManager::Start()
{
    // A game at a table may wait a long while for the other players without a touch.
    core_.platform.device.KeepScreenOn();
    if (core_.preferences.Int(AccettoKey) == 1 && core_.preferences.Has(ConsensoKey))
        navigator.LoadScene("Pubblicita");
}

void GdprManager::OnClickAccetto()
{
    core_.preferences.Set(AccettoKey, 1);
    askingConsent_ = true;
    emit changed();
}

void GdprManager::Back()
{
    if (std::exchange(askingConsent_, false))
        emit changed();
    else
        core_.platform.device.Quit();
}

void GdprManager::Answer(bool consent)
{
    core_.preferences.Set(AccettoKey, 1);
    core_.preferences.Set(ConsensoKey, consent ? 1 : 0);
    navigator.LoadScene("Pubblicita");
}

} // namespace zarn
