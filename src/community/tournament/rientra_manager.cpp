#include "community/tournament/rientra_manager.h"

#include "community/tournament/matchmaking.h"
#include "community/tournament/variante_torneo_manager.h"
#include "core/records/tournament_rules.h"

namespace zarn {
namespace {

Future<bool> StartNewSession(Core& core, VarianteGioco variante)
{
    return PostTorneo(core, "AzzeraStatistica.php", variante)
        .Then(&core.web, [&core, variante](const HttpResponse& response) {
            // With no credit at the server, a reset whose reply was lost has opened the session already: the device
            // forgets its credit, and the screen shows the session as it stands.
            const bool noCredit = response.status == 403 && response.ErrorText() == "RIENTRO NON PAGATO";
            if (!response.Ok() && !noCredit)
                return false;
            core.player.RientriPagati.erase(variante);
            core.player.SaveRientriPagati();
            if (core.navigator.Scene<VarianteTorneoManager>() && !core.navigator.Popup<Matchmaking>())
                core.navigator.LoadScene(VarianteTorneoManager::Name);
            return response.Ok();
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
    // A payment whose session could not be opened stays a credit at the server, which the next press uses.
    const bool paidBefore = core_.player.RientriPagati.contains(variante_);
    const Future<bool> payment =
        paidBefore ? Future<bool>::Ready(true) : core_.cloud.RientraTorneo(variante_, GemmeValue());
    // What has been paid for is given even if the popup has been closed meanwhile.
    const Future<bool> opened;
    payment.Then(&core_.web, [&core = core_, variante = variante_, opened](bool paid) {
        if (!paid)
            return opened.Resolve(false);
        core.player.RientriPagati.insert(variante);
        core.player.SaveRientriPagati();
        StartNewSession(core, variante).Then(&core.web, [opened](bool reset) { opened.Resolve(reset); });
    });
    opened.Then(this, [this](bool) { SetMayReenter(true); });
}

void RientraManager::SetMayReenter(bool may)
{
    mayReenter_ = may;
    emit changed();
}

} // namespace zarn
