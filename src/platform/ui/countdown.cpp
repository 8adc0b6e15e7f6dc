/*
 * Runs one count-down at a time as a coroutine held in step_, while end_ both marks it as running
 * and tells Remaining when it is over.
 */
#include "platform/ui/countdown.h"

namespace zarn {

void Countdown::Start(double seconds, std::function<void()> onExpiry)
{
    step_.Stop();
    length_ = seconds;
    end_ = Clock().Now() + ToDuration(seconds);
    step_ = Run(std::move(onExpiry));
    emit changed();
}

void Countdown::Stop()
{
    step_.Stop();
    // Stopping an idle count-down emits nothing.
    if (std::exchange(end_, std::nullopt))
        emit changed();
}

double Countdown::Remaining() const
{
    return end_ ? std::max(0.0, ToSeconds(*end_ - Clock().Now())) : 0;
}

Step Countdown::Run(std::function<void()> onExpiry)
{
    co_await Seconds(length_);
    Stop();
    onExpiry();
}

} // namespace zarn
