#include "platform/device/event_loop_scheduler.h"

namespace zarn {

using namespace std::chrono;

EventLoopScheduler::EventLoopScheduler()
{
    sinceStart_.start();
    alarm_.setSingleShot(true);
    alarm_.setTimerType(Qt::PreciseTimer);
    alarm_.callOnTimeout([this] { RunDue(); });
}

Duration EventLoopScheduler::Now() const
{
    return floor<Duration>(nanoseconds(sinceStart_.nsecsElapsed()));
}

void EventLoopScheduler::WakeAt(Duration due)
{
    alarm_.start(std::clamp<milliseconds>(ceil<milliseconds>(due - Now()), 0ms, 24h));
}

void EventLoopScheduler::RunDue()
{
    // What this round posts waits for the next one, so that input and drawing get their turn.
    const Duration now = Now();
    while (RunNextDueBy(now)) {
    }
    if (const auto due = NextDue())
        WakeAt(*due);
}

} // namespace zarn
