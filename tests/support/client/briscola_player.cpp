/*
 * Plays one seat from an endless loop that looks at the client's screens, takes back a lost
 * connection and, at a table, leaves the next step to Act. Act presses whatever the open panels
 * and the match allow and answers an extra wait. The chances come from a seeded generator. The
 * free functions bring clients from the menu to a table, running the world between clicks so that
 * scenes can change.
 */
#include "support/client/briscola_player.h"

#include "core/dialogs/dialog_screens.h"
#include "duel/lobby/briscola_crea_tavolo_manager.h"
#include "duel/lobby/briscola_main_button.h"
#include "duel/lobby/briscola_tavoli_manager.h"
#include "lobby/connection/riconnesione.h"
#include "support/client/seating.h"

namespace zarn::test {
namespace {

// Added to every wait, so that simulated time moves on even when Act answers 0.
constexpr double GlanceSeconds = 0.4;

} // namespace

BriscolaPlayer::BriscolaPlayer(Client& client, std::uint64_t seed)
    : Owner(client.platform.scheduler), client_(client), random_(seed)
{
    // The loop reads the habits only after its first wait, so a test may set them right after
    // construction.
    Play();
}

Step BriscolaPlayer::Play()
{
    for (double pause = 0;;) {
        co_await Seconds(pause + GlanceSeconds);
        // A lost connection is taken back at once.
        if (auto* panel = client_.Popup<Riconnesione>(); panel && habits.rejoins && !panel->Connecting())
            panel->OnckickRejoin();
        // Looked up afresh after each wait, since the scene may have changed meanwhile.
        auto* match = client_.Scene<BriscolaMatchManager>();
        pause = match ? Act(*match) : 0;
    }
}

double BriscolaPlayer::Act(BriscolaMatchManager& match)
{
    // Nothing returns from this block, so the checks below run even while a result is shown.
    if (auto* end = client_.Popup<EndMatchBriscola>(); end && !end->Continua()) {
        if (end->Risultato().Esito == EsitoBriscola::Aperto)
            end->OnClickContinua();
        else if (habits.playsAgain && !client_.Popup<YesNoManager>())
            end->OnClickNuovaPartita();
    }

    if (match.MayForfeit() && Happens(habits.forfeit)) {
        match.OnClickRinuncia();
        Confirm();
        return 0;
    }
    if ((match.MayRequestSalvagente() || match.MayWithdrawSalvagente()) && Happens(habits.lifebuoy)) {
        // Where a withdrawal is allowed it is chosen one time in four. No return follows, so a
        // card may still be played in the same glance.
        match.MayWithdrawSalvagente() && Happens(0.25) ? match.OnSendAnnullaSalvagente() : match.OnCLickSalvagente();
        Confirm();
    }

    BriscolaTavolo& tavolo = *match.Tavolo();
    tavolo.OnClickPrendi();
    if (!tavolo.CardsEnabled())
        return 0;
    // With 10 seconds left the next look comes after 10.4, when the turn has run out.
    if (Happens(habits.timeOut))
        return tavolo.TurnTimer()->Remaining();
    const BriscolaDeal::Slots& hand = tavolo.Deal()->Hand(match.MyId());
    // Between includes both ends, so three cards give 0 to 2. The click takes the slot stored
    // there, not the position drawn.
    tavolo.OnClickCard(int(hand[random_.Between(0, int(hand.size()) - 1)]));
    return 0;
}

void BriscolaPlayer::Confirm()
{
    if (auto* question = client_.Popup<YesNoManager>())
        question->OnClickConferma();
}

void OpenBriscolaTables(World& world, Client& client)
{
    client.Scene<Screen>()->Widget<BriscolaMainButton>()->OnClick();
    Reach(world, client, "TavoliBriscola");
    world.Run(0.5);
}

void StartBriscola(World& world, Client& master, Client& guest, const BriscolaOptions& options)
{
    OpenBriscolaTables(world, master);
    master.Scene<BriscolaTavoliManager>()->OnClickTab(NameOf(options.modalita));
    master.Scene<BriscolaTavoliManager>()->OnClickCreaTavolo();
    auto& dialog = *master.Popup<BriscolaCreaTavoloManager>();
    dialog.Veloce = options.veloce;
    // The dialog asks the opposite question: face-down cards are the default because scoperta is
    // false.
    dialog.CarteCoperte = !options.scoperta;
    dialog.OnClickCreaTavoloLibero();
    Reach(world, master, "Salotto");

    OpenBriscolaTables(world, guest);
    // The master must be seated by now, because the guest finds the table by the name of the
    // master's room.
    guest.Scene<TableList>()->OnClickEntra(master.Rooms().CurrentRoom().name);
    Reach(world, guest, "Briscola");
}

} // namespace zarn::test
