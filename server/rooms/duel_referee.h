#pragma once

#include "rules/duel/briscola_salvagente.h"
#include "rules/duel/briscola_score.h"
#include "server/rooms/game_referee.h"

namespace zarn::server {

/// Follows the matches of one two-player room as its clients do: each leg's cached events in the order relayed, with
/// the clients' filter on their numbers and the same rules, so that it knows how each match ended without asking
/// anybody. A match is one record, from its first deal to its result, forfeit, cancellation or abandonment.
class DuelReferee : RefereeStream {
public:
    /// `games` numbers the games of the room, which it shares with the room's five-player referee.
    DuelReferee(GameRecorder& recorder, const Room& room, int& games) : RefereeStream(recorder, room, games) {}

    /// Every event that the room relays, before it is sent on.
    void Relayed(const RoomEvent& event, bool cached);
    /// A player has left the room for good.
    void Departed(const RoomPlayer& player);

    /// Null between matches.
    const GameRecord* Running() const { return running_ ? &record_ : nullptr; }
    /// The player's seat has taken the fee step of the leg under way, or of a first leg whose return is still to come:
    /// he may not take back the mark that tells the other client so.
    bool HoldsDeposit(const RoomPlayer& player) const
    {
        return AtStake() && dirittoVersato_ && SeatOf(player.actor).has_value();
    }

private:
    enum class Phase { Waiting, Dealing, Playing, Stopped };

    template <class Event>
    bool Take(const RoomEvent& event, Seat seat);
    bool Dispatch(const RoomEvent& event, Seat seat);
    /// The match can still be cut short: its entry is paid and it has not ended.
    bool AtStake() const { return running_ && record_.entryPaid; }
    void StartLeg();
    void Deal();
    void EndLeg(GameEnding ending);
    void End(GameEnding ending, std::optional<Seat> leaver = std::nullopt);

    /// No leg is open: nothing counts until the master opens the next.
    bool sittingOver_ = true;
    std::optional<BriscolaScore> score_;
    Phase phase_ = Phase::Stopped;
    std::optional<BriscolaDeal> deal_;
    BySeat<int> punti_;
    BySeat<bool> conCarte_;
    /// The fee step of this leg has been taken, as the clients' own flag has it.
    bool dirittoVersato_ = false;
    BriscolaSalvagenteManager salvagente_;
    std::optional<GameEnding> due_;
};

} // namespace zarn::server
