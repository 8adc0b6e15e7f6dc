#include "community/tournament/rientra_manager.h"

#include "community/tournament/matchmaking.h"
#include "community/tournament/variante_torneo_manager.h"
#include "core/records/tournament_rules.h"

namespace zarn {
namespace {

void StartNewSession(Core& core, VarianteGioco variante)
{
    PostTorneo(core, "AzzeraStatistica.php", variante).Then(&core.web, [&core](const HttpResponse& response) {
        if (response.Ok() && core.navigator.Scene<VarianteTorneoManager>() && !core.navigator.Popup<Matchmaking>())
            core.navigator.LoadScene(VarianteTorneoManager::Name);
    });
}

} // namespace

int RientraManager::GemmeValue() const
{
    return GetGemmeRientro(core_.title.Torneo, variante_);
}

void RientraManager::OnClickRientra()
{
    if (!mayReenter_)
        return;
    SetMayReenter(false);
    const Future<bool> payment = core_.cloud.RientraTorneo(variante_, GemmeValue());
    payment.Then(this, [this](bool paid) { SetMayReenter(!paid); });
    // What has been paid for is given even if the popup has been closed meanwhile.
    payment.Then(&core_.web, [&core = core_, variante = variante_](bool paid) {
        if (paid)
            StartNewSession(core, variante);
    });
}

void RientraManager::SetMayReenter(bool may)
{
    mayReenter_ = may;
    emit changed();
}

} // namespace zarn
