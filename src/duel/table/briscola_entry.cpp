/*
 * Moves the player's stake through the cloud and keeps the match statistics in step. Versa sets
 * atStake_, and each way of ending the match clears it, so a repeated or late call finds nothing
 * to settle. The flag is changed before the cloud is called.
 */
#include "duel/table/briscola_entry.h"

#include "platform/base/numbers.h"

namespace zarn {

Amounts BriscolaEntry::Diritto() const
{
    // The sum is made in 64 bits, because two large int amounts could overflow before Saturated
    // sees them. A fee of 100 and a deposit of 50 give 150 gems.
    return {Saturated(qint64(options_.IngressoGemme) + options_.CauzioneGemme), options_.IngressoChips};
}

void BriscolaEntry::Versa(const MatchRef& match)
{
    if (!std::exchange(atStake_, true))
        cloud_.VersaDiritto(match, Diritto().Gemme, Diritto().Chips);
}

void BriscolaEntry::Rimborsa(const MatchRef& match)
{
    if (std::exchange(atStake_, false))
        cloud_.Rimborso(match, options_.CauzioneGemme, options_.IngressoGemme, options_.IngressoChips);
}

void BriscolaEntry::Settle(const MatchRef& match, EsitoBriscola esito)
{
    if (esito == EsitoBriscola::Aperto || !atStake_)
        return;
    // A draw is counted too, as started and not won.
    Count(match, esito == EsitoBriscola::Vittoria);
    // The game backend hears nothing of a draw, so the counters go back to what it has.
    if (esito == EsitoBriscola::Pareggio)
        return Rimborsa(match);
    // Cleared only after the draw has been handled, since Rimborsa does nothing once the flag is
    // down.
    atStake_ = false;
    if (esito == EsitoBriscola::Vittoria) {
        cloud_.Vittoria(match, options_.CauzioneGemme, options_.IngressoGemme, options_.CashBackGemme,
                        options_.PostaChips, options_.IngressoChips);
    } else {
        cloud_.Sconfitta(match, options_.CauzioneGemme, options_.IngressoGemme, options_.PostaChips,
                         options_.IngressoChips);
    }
}

void BriscolaEntry::WinByAbandonment(const MatchRef& match)
{
    if (std::exchange(atStake_, false)) {
        Count(match, true);
        cloud_.VittoriaAbbandono(match, options_.CauzioneGemme, options_.IngressoGemme, options_.PostaChips,
                                 options_.IngressoChips);
    }
}

Future<Uscita> BriscolaEntry::Abandon(const MatchRef& match)
{
    // The future returned here stays unresolved, so no continuation runs for a leave with nothing
    // at stake.
    if (!std::exchange(atStake_, false))
        return {};
    Count(match, false);
    // Gives back the chips alone; the gems, fee and deposit together, are left to SettleLeave.
    cloud_.Rimborso(match, 0, 0, options_.IngressoChips);
    return cloud_.SettleLeave(match, {.Gemme = Diritto().Gemme});
}

void BriscolaEntry::LeaveBeforeFeeStep(const MatchRef& match)
{
    const bool shown = std::exchange(atStake_, false);
    cloud_.SettleLeave(match, shown ? Diritto() : Amounts{}, shown)
        .Then(&cloud_, [&statistics = statistics_, match](const Uscita& uscita) {
            // Only an abandonment counts as a match, started and not won; other outcomes leave the
            // statistics alone.
            if (uscita.Esito == u"Abandonment")
                statistics.Add(match.Variante, match.Modalita, {1, 0});
        });
}

} // namespace zarn
