#pragma once

#include "rules/duel/briscola_match.h"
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
    /// A player's own properties have turned to say that he goes on.
    void GoesOn(const RoomPlayer& player);
    /// He has chosen to go on, or his client has opened the next leg already: one that comes back from a lost link may
    /// show only the latter, its choice having been lost with the link.
    static bool GoesOnBy(const RoomPlayer& player)
    {
        return player.Flag(PlayerKey::Continua) || player.Flag(PlayerKey::InGame);
    }
    /// A player's own properties have turned to say that his client opened the next leg.
    void OpenedLeg(const RoomPlayer& player);

    /// Null between matches.
    const GameRecord* Running() const { return running_ ? &record_ : nullptr; }
    /// The player's seat has taken the fee step of the leg under way, or of a first leg whose return is still to come:
    /// he may not take back the mark that tells the other client so.
    bool HoldsDeposit(const RoomPlayer& player) const { return LegPaid() && SeatOf(player.actor).has_value(); }
    /// The leg under way has taken its fee step, in a match whose entries are paid.
    bool LegPaid() const { return match_ && match_->AtStake() && match_->DirittoVersato(); }

private:
    template <class Event>
    bool Take(const RoomEvent& event, Seat seat);
    bool Dispatch(const RoomEvent& event, Seat seat);
    /// A leg is open, or a match ended, and the sitting goes on: what the clients raise counts.
    bool InSitting() const { return match_ && !match_->SittingOver(); }
    void StartLeg(const RoomEvent& load);
    /// Opens the leg that the master announced before the other's choice to go on reached the room.
    void OpenEarlyLeg();
    void Deal();
    /// Writes the leg under way into the record, if a deal had opened it.
    void EndLeg(BriscolaMatch::Phase before, GameEnding ending);
    /// Once the match has ended, its record too.
    void EndIfOver(BriscolaMatch::Phase before);

    /// The sitting as both clients follow it; none before the first leg.
    std::optional<BriscolaMatch> match_;
    std::optional<BriscolaDeal> deal_;
    BySeat<int> punti_;
    /// Said after the last leg ended, as the client's end screen takes it: a flag left over from before is no choice.
    BySeat<bool> goesOn_;
    /// A next leg that the master opened before the other's go-on reached the room, which the other's client plays if
    /// he had chosen by the time it reached him; with the events relayed since, which that client took as the leg's.
    std::optional<Seat> earlyOpener_;
    std::vector<RoomEvent> sinceEarly_;
};

} // namespace zarn::server
