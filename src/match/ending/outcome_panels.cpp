/*
 * Runs the panels shown when a game closes, all on one base that holds the account, the countdown
 * and the action that leads on. The derived constructors set the time, 30, 15 or 10 seconds, and
 * add their own data. A click must pass MayClose, while the countdown calls the action directly.
 */
#include "match/ending/outcome_panels.h"

#include "core/records/room_model.h"
#include "match/table/partner_panels.h"
#include "rules/match/risultato.h"

namespace zarn {

OutcomePanel::OutcomePanel(Core& core, const Conto& conto, double seconds, Action goOn)
    : Screen(core.navigator), conto_(conto), goOn_(std::move(goOn))
{
    // Uses the member, because the parameter has already been moved from.
    timer_.Start(seconds, goOn_);
}

void OutcomePanel::OnClickContinua()
{
    if (MayClose())
        goOn_();
}

RisultatoManager::RisultatoManager(Core& core, const Arguments& arguments)
    : OutcomePanel(core, arguments.conto, 30, arguments.goOn), settled_(arguments.settled),
      chiamata_(arguments.partita.chiamataAttuale), totaleCompagni_(TotaleCompagni(arguments.partita)),
      nomeChiamante_(arguments.nomeChiamante)
{
    if (const Partita& partita = arguments.partita; partita.epilogo == Epilogo::Calamano) {
        std::vector<Carta> carte = partita.CarteDi(*partita.chiamante);
        std::ranges::sort(carte);
        carteChiamante_ = IdsOf(carte);
        // A caller with no cards left has nothing to put away, so the panel is not held up.
        mostraCarte_ = !carte.empty();
    }
    core.sounds.Play(arguments.conto.Vinta ? "win" : "loss");
    // The answer can change MayClose, which the view reads again only on this signal.
    settled_.Then(this, [this](bool) { emit changed(); });
}

void RisultatoManager::OnClickCloseCarteChiamante()
{
    mostraCarte_ = false;
    emit changed();
}

Abbandono::Abbandono(Core& core, const Arguments& arguments)
    : OutcomePanel(core, arguments.conto, 15, arguments.goOn), playerId_(arguments.leaver.userId),
      nomeGiocatore_(arguments.leaver.nickName), avatar_(ToJson(AvatarOf(arguments.leaver)))
{
    core.sounds.Play("win");
}

RimborsoManager::RimborsoManager(Core& core, const Arguments& arguments)
    : OutcomePanel(core, arguments.conto, 10, arguments.goOn)
{}

} // namespace zarn
