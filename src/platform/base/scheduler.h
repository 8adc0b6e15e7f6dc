#pragma once

#include <QDateTime>

#include <chrono>
#include <functional>
#include <map>
#include <memory>

namespace zarn {

using Duration = std::chrono::microseconds;

constexpr Duration ToDuration(double seconds)
{
    return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

constexpr double ToSeconds(Duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

/// Expires with the object that handed it out.
using Lifetime = std::weak_ptr<const void>;

/// The only source of time. It keeps the work that is waiting; a subclass supplies the clock and the wake-up.
class Scheduler {
public:
    virtual ~Scheduler() = default;

    /// Time since an arbitrary start. It never goes back.
    virtual Duration Now() const = 0;
    /// Date and time, in UTC, as this machine believes them to be.
    virtual QDateTime WallClock() const = 0;

    /// Runs `work` after `delay` unless `lifetime` has expired by then. Work due at the same moment runs in the order
    /// in which it was posted, and never inside this call.
    void Post(Duration delay, Lifetime lifetime, std::function<void()> work);

protected:
    std::optional<Duration> NextDue() const;
    /// Runs the earliest work if it is due by `time`; answers whether there was any.
    bool RunNextDueBy(Duration time);
    /// Called when the earliest due time has moved forward to `due`.
    virtual void WakeAt(Duration due) = 0;

private:
    struct Entry {
        Lifetime lifetime;
        std::function<void()> work;
    };
    std::multimap<Duration, Entry> waiting_;
};

/// A clock that jumps from one piece of work to the next, for tests and simulations.
class VirtualScheduler final : public Scheduler {
public:
    explicit VirtualScheduler(QDateTime start) : start_(std::move(start)) {}

    /// A clock in another process that keeps in step with this one must know when to stop next.
    using Scheduler::NextDue;
    Duration Now() const override { return now_; }
    QDateTime WallClock() const override;

    void RunFor(Duration length);
    /// Runs until `condition` holds, which is tested after every piece of work; false when `limit` passes first.
    bool RunUntil(const std::function<bool()>& condition, Duration limit);
    /// Moves the calendar without running or delaying any work.
    void SetWallClock(const QDateTime& time);

private:
    void WakeAt(Duration) override {}

    QDateTime start_;
    Duration now_{};
};

} // namespace zarn
