/*
 * Keeps waiting work sorted by due time, with equal times in posting order. The virtual clock has
 * no real wake-up: it sets its time to the next due moment and then runs that work.
 */
#include "platform/base/scheduler.h"

namespace zarn {

using std::chrono::milliseconds;

void Scheduler::Post(Duration delay, Lifetime lifetime, std::function<void()> work)
{
    const Duration due = Now() + std::max(delay, Duration::zero());
    const auto entry = waiting_.emplace(due, Entry{std::move(lifetime), std::move(work)});
    // Work due at the same time as the current first entry goes behind it and needs no new
    // wake-up.
    if (entry == waiting_.begin())
        WakeAt(due);
}

std::optional<Duration> Scheduler::NextDue() const
{
    if (waiting_.empty())
        return std::nullopt;
    return waiting_.begin()->first;
}

bool Scheduler::RunNextDueBy(Duration time)
{
    if (waiting_.empty() || waiting_.begin()->first > time)
        return false;
    // Taken out before it runs, because the work may post more and change the map.
    const auto node = waiting_.extract(waiting_.begin());
    if (!node.mapped().lifetime.expired())
        node.mapped().work();
    return true;
}

QDateTime VirtualScheduler::WallClock() const
{
    return start_.addMSecs(std::chrono::floor<milliseconds>(now_).count());
}

void VirtualScheduler::SetWallClock(const QDateTime& time)
{
    // Shifts the start back by the time already elapsed, so WallClock answers `time` at once while
    // due times stay as they were.
    start_ = time.addMSecs(-std::chrono::floor<milliseconds>(now_).count());
}

void VirtualScheduler::RunFor(Duration length)
{
    RunUntil([] { return false; }, length);
}

bool VirtualScheduler::RunUntil(const std::function<bool()>& condition, Duration limit)
{
    const Duration end = now_ + limit;
    while (!condition()) {
        const auto due = NextDue();
        // Work due exactly at the limit still runs. Otherwise the clock moves on to the limit even
        // when nothing is waiting.
        if (!due || *due > end) {
            now_ = end;
            return false;
        }
        now_ = *due;
        RunNextDueBy(now_);
    }
    return true;
}

} // namespace zarn
