/*
 * Takes a game's entry and settles it for the local player, by result, abandonment, refund or his
 * own leave. VersaDiritto comes first and stores the MatchRef, whose presence means that the entry
 * was taken and which the settlements pass to the backend. Risultato, Abbandono and Rimborso
 * return a Conto for the closing panel, while Lascia opens a refund panel itself if the server
 * reports an interrupted game. Work that waits for the backend captures long-lived services and
 * copied values, not this object, which may be gone by then.
 */
#include "match/table/cassa.h"

#include "core/records/tournament_rules.h"
#include "match/ending/outcome_panels.h"
#include "rules/match/risultato.h"

namespace zarn {

using enum ModalitaGioco;

namespace {

/// A refunded game is no game: it leaves the games begun, of the manche or of the mode, as they were before its entry.
void Uncount(Core& core, VarianteGioco variante, ModalitaGioco modalita)
{
    // VersaDiritto counts no begun game in this mode, so there is nothing to take back.
    if (modalita == Torneo)
        return;
    if (modalita == TorneoTeam) {
        --core.player.StatisticaTeam[variante].Iniziate;
        core.player.SaveStatisticaTeam(variante);
        return;
    }
    core.statistics.Add(variante, modalita, {.Iniziate = -1});
    core.web.AddStatistica(variante, modalita, {.Iniziate = -1});
}

} // namespace

void Cassa::VersaDiritto(const MatchRef& ref)
{
    // A game that is dealt again keeps the entry it has already paid.
    if (DirittoVersato())
        return;
    ref_ = ref;
    // The sum is made in 64 bits, so two large settings cannot overflow an int before the result
    // is brought into range.
    const int gemme = Saturated(qint64(opzioni_.IngressoGemme) + opzioni_.CauzioneGemme);
    if (Is(Torneo)) {
        const int diritto = GetDirittoTorneo(core_.title.Torneo, room_.Variante);
        dirittoTorneo_ = core_.cloud.VersaDirittoTorneo(ref, diritto);
        // The prize pool grows only after the fee has really been taken. The future is also kept
        // as a member, because a refund has to wait for the same answer.
        dirittoTorneo_.Then(&core_.web, [&web = core_.web, variante = room_.Variante, diritto](bool paid) {
            if (paid)
                web.IncMontepremiTorneo(variante, diritto);
        });
    } else if (Is(TorneoTeam)) {
        // The game is counted at its entry and not at its end, so the settlement already finds it
        // in Iniziate.
        ++core_.player.StatisticaTeam[room_.Variante].Iniziate;
        core_.player.SaveStatisticaTeam(room_.Variante);
        core_.cloud.VersaDirittoTorneoTeam(ref, gemme, opzioni_.IngressoChips);
    } else {
        Count({.Iniziate = 1});
        core_.cloud.VersaDiritto(ref, gemme, opzioni_.IngressoChips);
    }
}

Conto Cassa::Risultato(const Partita& partita, Seat me)
{
    // The chips carry the sign of the stakes, and the deposit is shown as returned whether the
    // game was won or lost.
    Conto conto{HoVinto(partita, me), ChipsOf(Poste(partita, me)), opzioni_.CauzioneGemme};
    if (conto.Vinta) {
        // The caller's cash-back is doubled. With an entry of 10 gems and a cash-back of 3, a
        // winning caller is shown 10 + 6 = 16 and another winner 13; the backend gets the two
        // parts separately.
        const int cashBack = Saturated(qint64(opzioni_.CashBackGemme) * (me == partita.chiamante ? 2 : 1));
        conto.CashBackGemme = Saturated(qint64(opzioni_.IngressoGemme) + cashBack);
        settled_ = core_.cloud.Vittoria(Ref(), opzioni_.CauzioneGemme, opzioni_.IngressoGemme, cashBack, conto.Chips,
                                        opzioni_.IngressoChips);
    } else {
        // The backend takes the loss as a positive amount: stakes of -2 at 50 chips show -100 in
        // the Conto and send 100.
        settled_ = core_.cloud.Sconfitta(Ref(), opzioni_.CauzioneGemme, opzioni_.IngressoGemme,
                                         ChipsOf(-Poste(partita, me)), opzioni_.IngressoChips);
    }

    if (Is(TorneoTeam)) {
        SessioneTeam(conto);
        return conto;
    }
    if (Is(Torneo)) {
        const auto puntiOf = conto.Vinta ? GetPuntiAbbandonoVince : GetPuntiPerde;
        const int punti = puntiOf(core_.title.Torneo, partita[me].ruolo);
        SessioneTorneo(conto, Saturated(qint64(punti) * MoltiplicatoreTorneo(partita, me)));
    }
    PremioPartite(conto);
    if (conto.Vinta)
        Count({.Vittorie = 1});
    return conto;
}

Conto Cassa::Abbandono(const Partita& partita, Seat me, const PlayerRef& leaver, bool master)
{
    // Everyone who stays wins, whichever side he was on.
    Conto conto{.Vinta = true};
    if (Is(Torneo)) {
        const TorneoModel& torneo = core_.title.Torneo;
        core_.cloud.VittoriaAbbandonoTorneo(Ref());
        const int punti = GetPuntiAbbandonoVince(torneo, partita[me].ruolo);
        SessioneTorneo(conto, Saturated(qint64(punti) * MoltiplicatoreTorneo(partita, me)));
        if (master) {
            // Just the master writes the leaver's record, or each remaining client would add the
            // penalty again. It goes in as one game played and none won, with the table's
            // multiplier instead of the local player's.
            const int penale = Saturated(qint64(torneo.Abbandono) * MoltiplicatoreTavolo(partita));
            core_.web.UpdateStatisticheTorneo(room_.Variante, core_.serverTime.Today(), leaver, 1, 0, penale,
                                              Ref().IdTavolo);
        }
    } else {
        conto.Chips = ChipsOf(PosteAbbandono(partita, me));
        conto.CauzioneGemme = opzioni_.CauzioneGemme;
        // Only the entry comes back here, without the cash-back that a win by result adds.
        conto.CashBackGemme = opzioni_.IngressoGemme;
        core_.cloud.VittoriaAbbandono(Ref(), conto.CauzioneGemme, conto.CashBackGemme, conto.Chips,
                                      opzioni_.IngressoChips);
        if (Is(TorneoTeam))
            SessioneTeam(conto);
        else
            Count({.Vittorie = 1});
    }
    // Again one client acts for all, so the leaver is charged once: with a deposit of 5 and an
    // entry of 10, 15 gems.
    if (master)
        core_.cloud.VersaCauzionePerAbbandono(Ref(), leaver,
                                              Saturated(qint64(opzioni_.CauzioneGemme) + opzioni_.IngressoGemme));
    return conto;
}

Conto Cassa::Rimborso()
{
    if (!DirittoVersato())
        return {};
    if (Is(Torneo)) {
        const int diritto = GetDirittoTorneo(core_.title.Torneo, room_.Variante);
        // The fee may still be on its way, so the refund is chained to its answer; a payment that
        // was refused has nothing to give back. The Conto below is returned without waiting.
        dirittoTorneo_.Then(&core_.cloud, [&cloud = core_.cloud, ref = Ref(), diritto](bool paid) {
            if (paid)
                cloud.SalvagenteTorneo(ref, diritto);
        });
        return {.Chips = diritto};
    }
    core_.cloud.Rimborso(Ref(), opzioni_.CauzioneGemme, opzioni_.IngressoGemme, opzioni_.IngressoChips);
    Uncount(core_, room_.Variante, room_.Modalita);
    return {.Chips = opzioni_.IngressoChips,
            .CauzioneGemme = opzioni_.CauzioneGemme,
            .CashBackGemme = opzioni_.IngressoGemme};
}

void Cassa::Lascia(const std::optional<MatchRef>& dealt)
{
    // The room marks the entry of every seat that hears the opening paid, and this leave may have crossed it: the
    // server says what it cost, though nothing was taken here.
    if (!DirittoVersato()) {
        // Without a deal there is no game that the server could have on record, so nothing is
        // asked.
        if (dealt)
            core_.cloud.SettleLeave(*dealt, {}, false);
        return;
    }
    // The backend charges a leaver in gems only, so the chips of the entry never leave his balance.
    if (!Is(Torneo) && opzioni_.IngressoChips > 0)
        core_.currencies.Chips.Incrementa(opzioni_.IngressoChips);
    // The gems are what the server's record of the game says that the leave cost. A game that a restart of the server
    // broke off is refunded, and shown and counted as any refund is.
    const Amounts taken{.Gemme = Is(Torneo) ? 0 : Saturated(qint64(opzioni_.IngressoGemme) + opzioni_.CauzioneGemme)};
    // Worked out now, because the answer may come when the room's options can no longer be read
    // through this object.
    const Conto rimborso = Is(Torneo) ? Conto{.Chips = GetDirittoTorneo(core_.title.Torneo, room_.Variante)}
                                      : Conto{.Chips = opzioni_.IngressoChips,
                                              .CauzioneGemme = opzioni_.CauzioneGemme,
                                              .CashBackGemme = opzioni_.IngressoGemme};
    // Lets the callback capture the Core itself; naming `core_` inside it would need `this`.
    Core& core = core_;
    core_.cloud.SettleLeave(Ref(), taken)
        .Then(&core_.cloud,
              [&core, rimborso, variante = room_.Variante, modalita = room_.Modalita](const Uscita& uscita) {
                  // With another outcome the game stays counted as begun and no refund is shown.
                  if (uscita.Esito != u"Interrupted")
                      return;
                  Uncount(core, variante, modalita);
                  Navigator& navigator = core.navigator;
                  // The panel is looked up again when its button is used, since it may no longer
                  // be open.
                  navigator.Open<RimborsoManager>({rimborso, [&navigator] {
                                                       if (auto* panel = navigator.Popup<RimborsoManager>())
                                                           panel->Close();
                                                   }});
              });
}

int Cassa::ChipsOf(int poste) const
{
    // Widened before the product, and signed: 50 chips at -2 stakes give -100.
    return Saturated(qint64(opzioni_.PostaChips) * poste);
}

// The local statistics and those on the web must get the same change, or the two drift apart.
void Cassa::Count(StatisticaPartite change)
{
    core_.statistics.Add(room_.Variante, room_.Modalita, change);
    core_.web.AddStatistica(room_.Variante, room_.Modalita, change);
}

void Cassa::PremioPartite(Conto& conto)
{
    // Leaves the target at 0, which tells the panel that there is no such prize, and keeps zero
    // out of the remainder below.
    if (opzioni_.PremioPartite <= 0)
        return;
    conto.PremioPartite = opzioni_.PremioPartite;
    conto.PremioGemme = opzioni_.PremioGemme;
    // The games started already count this one: the n-th game reads n, and the last of each round earns the prize.
    const int iniziate = std::max(1, core_.statistics.GetStatistica(room_.Variante, room_.Modalita).Iniziate);
    // With a target of 5, the fifth game gives (5 - 1) % 5 + 1 = 5 and earns the prize, and the
    // sixth gives 1. The floor of 1 above keeps the counter from reading 0.
    conto.PremioContatore = (iniziate - 1) % conto.PremioPartite + 1;
    if (conto.PremioContatore != conto.PremioPartite)
        return;
    core_.dialogs.Toast("RICOMPENSA AGGIUNTA IN BOX", 5);
    core_.web.AddRicompensa(
        {.App = "ZARN",
         .Titolo = "Hai ricevuto un regalo",
         .Descrizione = "Grazie per aver Giocato a:" + NameOf(room_.Variante) + ' ' + NameOf(room_.Modalita),
         .From = "TIMER",
         .To = core_.player.Id(),
         .Ricompensa = conto.PremioGemme,
         .Video = true});
}

void Cassa::SessioneTorneo(Conto& conto, int punti)
{
    // A reference, so the session's running totals change in place and the Conto shows them with
    // this game included.
    ObbiettivoTorneoDataModel& sessione = core_.player.StatisticaTorneo[room_.Variante];
    const int vinte = conto.Vinta ? 1 : 0;
    sessione.Vinte += vinte;
    conto.PuntiTorneo = sessione.Punti = Saturated(qint64(sessione.Punti) + punti);
    conto.PartiteTorneo = ++sessione.Giocate;
    conto.MaxPartite = GetMaxPartite(core_.title.Torneo, room_.Variante);

    // The session's points go on the boards once its last game is on record.
    const QDate oggi = core_.serverTime.Today();
    const bool ultima = conto.PartiteTorneo >= conto.MaxPartite;
    // Publishing waits until the last game is recorded, and is skipped if that fails. Both calls
    // use the same `oggi`, even if the answer arrives after midnight.
    core_.web.UpdateStatisticheTorneo(room_.Variante, oggi, core_.player.Ref(), 1, vinte, punti)
        .Then(&core_.web, [&web = core_.web, variante = room_.Variante, oggi, ultima](bool recorded) {
            if (recorded && ultima)
                web.PubblicaStatisticheTorneo(variante, oggi);
        });
}

void Cassa::SessioneTeam(Conto& conto)
{
    StatisticaTorneoDataModel& manche = core_.player.StatisticaTeam[room_.Variante];
    ++manche.Completate;
    manche.Punti = Saturated(qint64(manche.Punti) + conto.Chips);
    // Saved before the tournament is looked up, so the points are kept even when none is found for
    // this variant.
    core_.player.SaveStatisticaTeam(room_.Variante);

    const VarianteTorneoTeamDataModel* torneo = core_.title.TorneoTeam.Find(room_.Variante);
    // MaxPartite stays 0 in the Conto, which the panel takes as no session.
    if (!torneo)
        return;
    conto.PuntiTorneo = manche.GetPunti(*torneo);
    conto.PartiteTorneo = manche.Iniziate;
    conto.MaxPartite = torneo->MaxPartite;
    // The limit is on games begun, not completed, so a game that the player abandoned uses up one
    // of them. With a limit of 8, finishing the eighth game begun publishes the team's result.
    if (manche.Iniziate >= torneo->MaxPartite)
        core_.cloud.PubblicaRisultatoTorneoTeam(room_.Variante, core_.player.Team.Fondatore_PlayFabId,
                                                conto.PuntiTorneo);
}

} // namespace zarn
