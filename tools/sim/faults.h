#pragma once

#include "support/client/world.h"

namespace zarn::tools {

/// What can go wrong at a table during one game.
enum class Fault {
    None,
    /// A player gives up his seat, wherever he is: in the waiting room, at the table or at the end of the game.
    Leave,
    TwoLeave,
    MasterLeave,
    /// The link breaks, and the player rejoins within the time that his seat is kept.
    Drop,
    MasterDrop,
    /// The link breaks, and the player stays away until his seat has expired.
    LongDrop,
    /// Nothing gets through for a while, and then everything at once.
    Stall,
    /// The calls to the backend and the web API fail for a while.
    FailingCalls,
    /// Their replies come late, when the screen that asked is gone.
    LateReplies,
    Lifebuoys,
};
inline constexpr int FaultCount = int(Fault::Lifebuoys) + 1;

/// How often each fault happens at one table, and how slow its links are: all drawn from the seed.
class FaultRates {
public:
    explicit FaultRates(Random& random);

    Fault Draw(Random& random) const;
    /// Uneven: mostly a few milliseconds, now and then some seconds.
    std::function<Duration()> LinkDelay(std::uint64_t seed) const;
    bool HasHostile() const { return hostile_; }
    double HostileSeconds() const { return hostileSeconds_; }

private:
    std::array<double, FaultCount> weights_{};
    double slowest_ = 0;
    double slowShare_ = 0;
    bool hostile_ = false;
    double hostileSeconds_ = 0;
};

/// Gives up the seat by the back button of whatever scene the client is in, and confirms.
void LeaveTable(test::Client& client);

/// Undoes every fault of the client's links and calls.
void Heal(test::Client& client);

/// What the fault does to the client; `ttlSeconds` is how long a lost seat is kept. Answers how long it lasts.
double Inflict(Fault fault, test::Client& client, Random& random, double ttlSeconds);

const char* NameOf(Fault fault);

} // namespace zarn::tools
