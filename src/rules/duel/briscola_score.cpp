/*
 * Scores a duel played as one deal or as two legs. NextManche opens a deal and gives the points
 * the piles begin with, EndManche writes them down, and EsitoOf compares the totals.
 */
#include "rules/duel/briscola_score.h"

#include "rules/stakes.h"

namespace zarn {

EsitoBriscola BriscolaScore::EsitoOf(Seat seat) const
{
    const std::optional<int> own = punti_[seat].Totali;
    const std::optional<int> other = punti_[Opponent(seat)].Totali;
    if (!own)
        return EsitoBriscola::Aperto;
    if (own == other)
        return EsitoBriscola::Pareggio;
    return own > other ? EsitoBriscola::Vittoria : EsitoBriscola::Sconfitta;
}

BySeat<int> BriscolaScore::NextManche()
{
    if (manche_ != TipoManche::Veloce)
        manche_ = manche_ == TipoManche::Andata ? TipoManche::Ritorno : TipoManche::Andata;
    // Two-leg play is constructed at Ritorno, so the first call flips to Andata and clears the
    // sheet. Entering Ritorno must keep Andata.
    if (manche_ != TipoManche::Ritorno)
        punti_ = {};
    return {{punti_[Seat(0)].Andata.value_or(0), punti_[Seat(1)].Andata.value_or(0)}};
}

void BriscolaScore::EndManche(const BySeat<int>& piles)
{
    for (const Seat seat : BothSeats) {
        PuntiBriscola& punti = punti_[seat];
        (manche_ == TipoManche::Andata ? punti.Andata : punti.Totali) = piles[seat];
        // The piles include the first leg: 70 after Andata and 130 now leave 60.
        if (manche_ == TipoManche::Ritorno)
            punti.Ritorno = piles[seat] - punti.Andata.value_or(0);
    }
}

void BriscolaScore::Forfait(Seat seat)
{
    if (manche_ == TipoManche::Veloce) {
        punti_[seat] = {.Totali = 0};
        punti_[Opponent(seat)] = {.Totali = PuntiTotali};
        return;
    }
    // From here the next NextManche opens a new match, even after a forfeit in the first leg.
    manche_ = TipoManche::Ritorno;
    punti_[seat] = {0, 0, 0};
    punti_[Opponent(seat)] = {PuntiTotali, PuntiTotali, 2 * PuntiTotali};
}

} // namespace zarn
