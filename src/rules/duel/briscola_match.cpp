#include "rules/duel/briscola_match.h"

namespace zarn {

std::optional<BySeat<int>> BriscolaMatch::StartLeg(bool otherGoesOn)
{
    // A leg is opened only between deals, and never again once the sitting is over.
    if (sittingOver_ || phase_ != Phase::Stopped || (seated_ && !otherGoesOn))
        return std::nullopt;
    seated_ = true;
    phase_ = Phase::Waiting;
    conCarte_ = {};
    dirittoVersato_ = false;
    salvagente_.Inizializza();
    return score_.NextManche();
}

std::optional<BriscolaDeal> BriscolaMatch::NuovaPartita(const eventi::NuovaPartita& deal, bool fromMaster)
{
    const std::optional<DeckOrder> deck = DeckOrderFromString(deal.MAZZO, CarteNelMazzo);
    if (!fromMaster || (deal.DEALER != 0 && deal.DEALER != 1) || !deck || phase_ != Phase::Waiting)
        return std::nullopt;
    phase_ = Phase::Dealing;
    if (!running_) {
        running_ = true;
        entryPaid_ = false;
        ending_.reset();
        leaver_.reset();
        forfeiter_.reset();
    }
    return BriscolaDeal(*deck, Seat(deal.DEALER));
}

bool BriscolaMatch::EndDividiCarte(Seat seat)
{
    return !std::exchange(conCarte_[seat], true);
}

FeeStep BriscolaMatch::StartVariante(Seat master, bool fromMaster)
{
    // The master raises it once both seats have shown the deal, so the other seat's report comes first in the order.
    if (!fromMaster || phase_ != Phase::Dealing || !conCarte_[Opponent(master)])
        return FeeStep::Refused;
    phase_ = Phase::Playing;
    dirittoVersato_ = true;
    return std::exchange(entryPaid_, true) ? FeeStep::Taken : FeeStep::TakesEntry;
}

bool BriscolaMatch::EndLeg(const BySeat<int>& piles)
{
    if (phase_ != Phase::Playing)
        return false;
    score_.EndManche(piles);
    phase_ = Phase::Stopped;
    // A first leg leaves the match at stake until its return has been played.
    if (score_.Manche() != TipoManche::Andata)
        End(DuelEnding::Result);
    return true;
}

bool BriscolaMatch::Forfait(Seat seat)
{
    if (!AtStake())
        return false;
    score_.Forfait(seat);
    phase_ = Phase::Stopped;
    forfeiter_ = seat;
    End(DuelEnding::Result);
    return true;
}

bool BriscolaMatch::SetSalvagente(Seat seat, bool standing)
{
    if (!AtStake())
        return false;
    salvagente_.SetStanding(seat, standing);
    if (salvagente_.BothAgree()) {
        End(DuelEnding::Refund);
        EndSitting();
    }
    return true;
}

bool BriscolaMatch::AnnullaPartita(bool entitled)
{
    if (!entitled || !AtStake())
        return false;
    End(DuelEnding::Refund);
    EndSitting();
    return true;
}

std::optional<DuelEnding> BriscolaMatch::Departed(Seat seat, bool marked)
{
    if (sittingOver_)
        return std::nullopt;
    // After a first leg, or once the leaver's client has taken and marked this leg's fee step, the one who stays wins;
    // before that both go back to the waiting room with their entries.
    const bool abandoned = AtStake() && (phase_ == Phase::Stopped || (dirittoVersato_ && marked));
    const bool running = running_;
    EndSitting();
    if (!running)
        return std::nullopt;
    leaver_ = seat;
    End(abandoned ? DuelEnding::Abandonment : DuelEnding::Suspended);
    return ending_;
}

void BriscolaMatch::End(DuelEnding ending)
{
    running_ = false;
    ending_ = ending;
}

void BriscolaMatch::EndSitting()
{
    sittingOver_ = true;
    phase_ = Phase::Stopped;
}

} // namespace zarn
