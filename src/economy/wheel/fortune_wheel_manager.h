#pragma once

#include "core/core.h"

namespace zarn {

struct SpinResult {
    /// See WheelMultiples.
    int index = -1;
    int jackpot = 0;
    int win = 0;
};

/// Reads "index;jackpot".
std::optional<SpinResult> ParseSpin(const QString& reply, int bet);

/// The money of the fortune wheel. It outlives the scene, so neither a paid bet nor a win is lost by leaving.
class FortuneWheelManager : public Owner {
public:
    using Outcome = Future<std::optional<SpinResult>>;

    explicit FortuneWheelManager(Core& core) : Owner(core.platform.scheduler), core_(core) {}

    /// A bet that was paid and has no result yet. The next spin uses it.
    std::optional<int> PaidBet() const;
    bool Requesting() const { return requesting_; }

    /// Pays the bet, unless one is paid, and then asks for the result. A failure is told to the player and has none.
    /// The win waits for GiveAward only while `scene` lasts.
    Outcome GiraVinci(int bet, const Owner& scene);
    /// Credits the win that waits, if any.
    void GiveAward();

private:
    void RequestResult(int bet, const Outcome& outcome);
    void Fail(const QString& message, const Outcome& outcome);

    Core& core_;
    /// By player id.
    std::map<QString, int> paidBets_;
    bool requesting_ = false;
    int win_ = 0;
};

} // namespace zarn
