#pragma once

#include "core/cloud/cloud_manager.h"
#include "core/records/room_records.h"
#include "rules/duel/briscola_score.h"

namespace zarn {

/// The local player's money in one match. It is taken once and settled once: with nothing at stake, nothing moves.
class BriscolaEntry {
public:
    BriscolaEntry(CloudManager& cloud, OpzioniTavoloModel options) : cloud_(cloud), options_(std::move(options)) {}

    bool AtStake() const { return atStake_; }
    /// The entry fee and the deposit.
    Amounts Diritto() const;

    void Versa(const MatchRef& match);
    void Rimborsa(const MatchRef& match);
    void Settle(const MatchRef& match, EsitoBriscola esito);
    void WinByAbandonment(const MatchRef& match);
    /// A leaver is charged his gems and no chips, so those go back on his counter.
    void Abandon(const MatchRef& match);

private:
    CloudManager& cloud_;
    OpzioniTavoloModel options_;
    bool atStake_ = false;
};

} // namespace zarn
