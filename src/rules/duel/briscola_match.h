#pragma once

#include "rules/duel/briscola_events.h"
#include "rules/duel/briscola_salvagente.h"
#include "rules/duel/briscola_score.h"

namespace zarn {

/// How a two-player match ended: by its last trick or a forfeit, by two lifebuoys or a moderator's cancel, by a
/// player's leaving with the match at stake, or by a leaving that sends both back to the waiting room.
enum class DuelEnding { Result, Refund, Abandonment, Suspended };
BOOST_DESCRIBE_ENUM(DuelEnding, Result, Refund, Abandonment, Suspended)

/// What a fee step did: nothing, or it opened the leg's play, and for the first leg of a match also took its entry.
enum class FeeStep { Refused, Taken, TakesEntry };

/// One sitting at a two-player table, as both clients and the room's referee follow it from the same events, in the
/// same order: the legs of each match, the fee step, what is at stake, and how and for whom each match ends. It holds
/// no cards: whoever plays them tells it when a leg's last trick has been taken.
///
/// Each event answers whether it takes effect; one that does not changes nothing. The senders' seats have been checked
/// by the caller, who also knows who may cancel a match.
class BriscolaMatch {
public:
    enum class Phase { Waiting, Dealing, Playing, Stopped };

    explicit BriscolaMatch(bool veloce) : score_(veloce) {}

    Phase GetPhase() const { return phase_; }
    TipoManche Manche() const { return score_.Manche(); }
    const BriscolaScore& Score() const { return score_; }
    const BriscolaSalvagenteManager& Salvagente() const { return salvagente_; }
    /// The seat has reported the end of this leg's deal.
    bool ConCarte(Seat seat) const { return conCarte_[seat]; }
    /// The fee step of the leg under way has been taken.
    bool DirittoVersato() const { return dirittoVersato_; }
    /// A match has been dealt and has not ended.
    bool Running() const { return running_; }
    /// The match can still be cut short: its entry is paid and it has not ended.
    bool AtStake() const { return running_ && entryPaid_; }
    /// No further leg is opened: a match was cut short, or a player left.
    bool SittingOver() const { return sittingOver_; }

    /// How the last match ended; empty before its end.
    std::optional<DuelEnding> Ending() const { return ending_; }
    /// Of a match ended by a leaving.
    std::optional<Seat> Leaver() const { return leaver_; }
    /// Of a match ended by a forfeit.
    std::optional<Seat> Forfeiter() const { return forfeiter_; }

    /// Opens the next leg: the return of a first leg, or the first of a new match. After the sitting's first leg it
    /// opens only once the player who does not open it has chosen to go on. Answers the points that the piles start
    /// with.
    std::optional<BySeat<int>> StartLeg(bool otherGoesOn);
    /// The master's deal, none of it drawn yet. The first deal of a match opens it.
    std::optional<BriscolaDeal> NuovaPartita(const eventi::NuovaPartita& deal, bool fromMaster);
    bool EndDividiCarte(Seat seat);
    /// The master opens the play once the other seat has shown the deal: this is the leg's fee step.
    FeeStep StartVariante(Seat master, bool fromMaster);
    /// The leg's last trick has been taken. `piles` include the points that they started with.
    bool EndLeg(const BySeat<int>& piles);
    /// The seat loses the whole match, whatever the legs stand at.
    bool Forfait(Seat seat);
    bool SetSalvagente(Seat seat, bool standing);
    /// A moderator's cancel; `entitled` says whether the sender may.
    bool AnnullaPartita(bool entitled);
    /// A player has left the room for good; `marked` says whether his client had marked the fee step taken. Answers how
    /// that ended the match, empty if none was running.
    std::optional<DuelEnding> Departed(Seat seat, bool marked);

    // What the local player does with his lifebuoys.
    void RequestSalvagente() { salvagente_.Request(); }
    void WithdrawSalvagente() { salvagente_.Withdraw(); }

private:
    void End(DuelEnding ending);
    void EndSitting();

    BriscolaScore score_;
    Phase phase_ = Phase::Stopped;
    BySeat<bool> conCarte_;
    bool dirittoVersato_ = false;
    BriscolaSalvagenteManager salvagente_;
    bool running_ = false;
    bool entryPaid_ = false;
    bool sittingOver_ = false;
    /// A leg has been opened in this sitting.
    bool seated_ = false;
    std::optional<DuelEnding> ending_;
    std::optional<Seat> leaver_;
    std::optional<Seat> forfeiter_;
};

} // namespace zarn
