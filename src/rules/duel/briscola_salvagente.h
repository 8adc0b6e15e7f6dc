#pragma once

#include "rules/duel/briscola_deal.h"

namespace zarn {

/// The lifebuoys of one sitting. A match is cancelled when both players hold a request at once.
class BriscolaSalvagenteManager {
public:
    static constexpr int PerSitting = 3;

    int CountSalvagenti() const { return countSalvagenti_; }
    bool MayRequest() const { return !requested_ && countSalvagenti_ > 0; }
    /// The last request cannot be withdrawn.
    bool MayWithdraw() const { return requested_ && countSalvagenti_ > 0; }
    bool IsStanding(Seat seat) const { return standing_[seat]; }
    bool BothAgree() const { return standing_[Seat(0)] && standing_[Seat(1)]; }

    /// A request lasts for one leg. A lifebuoy that has been used stays used.
    void Inizializza()
    {
        requested_ = false;
        standing_ = {};
    }

    // What the local player does.
    void Request()
    {
        requested_ = true;
        --countSalvagenti_;
    }
    void Withdraw() { requested_ = false; }

    /// What the table has heard of either seat.
    void SetStanding(Seat seat, bool standing) { standing_[seat] = standing; }

private:
    int countSalvagenti_ = PerSitting;
    bool requested_ = false;
    BySeat<bool> standing_;
};

} // namespace zarn
