#pragma once

#include "core/cloud/cloud_manager.h"
#include "core/player/statistiche_manager.h"
#include "core/records/room_records.h"
#include "rules/duel/briscola_score.h"

namespace zarn {

/// The local player's money in one match. It is taken once and settled once: with nothing at stake, nothing moves. A
/// match settled by its result or an abandonment counts as started, and won by a win, as the server counts it.
class BriscolaEntry {
public:
    BriscolaEntry(CloudManager& cloud, StatisticheManager& statistics, OpzioniTavoloModel options)
        : cloud_(cloud), statistics_(statistics), options_(std::move(options))
    {}

    /// The entry fee and the deposit.
    Amounts Diritto() const;

    void Versa(const MatchRef& match);
    void Rimborsa(const MatchRef& match);
    void Settle(const MatchRef& match, EsitoBriscola esito);
    void WinByAbandonment(const MatchRef& match);
    /// A leaver is charged his gems and no chips, so those go back on his counter; the gems follow what the server's
    /// record of the match says that the leave cost.
    /// Answers how the server's record says that the match ended; never, if nothing was at stake.
    Future<Uscita> Abandon(const MatchRef& match);
    /// The local player leaves a dealt leg before its fee step has come here. The room marks the fee step of both
    /// seats as it relays it, so the leave may have crossed it and be an abandonment: what was taken here comes back
    /// and the counters move as the server's record says that the leave cost.
    void LeaveBeforeFeeStep(const MatchRef& match);

private:
    void Count(const MatchRef& match, bool won) { statistics_.Add(match.Variante, match.Modalita, {1, won ? 1 : 0}); }

    CloudManager& cloud_;
    StatisticheManager& statistics_;
    OpzioniTavoloModel options_;
    bool atStake_ = false;
};

} // namespace zarn
