/*
 * Ends an object's callbacks, connections and steps in one place, which the destructor runs too.
 */
#include "platform/base/owner.h"

#include "platform/base/step.h"

namespace zarn {

Owner::Owner(Scheduler& scheduler, QObject* parent) : QObject(parent), scheduler_(scheduler) {}

Owner::Owner(Owner* parent) : Owner(parent->Clock(), parent) {}

Owner::~Owner()
{
    End();
}

void Owner::End()
{
    life_.reset();
    for (const auto& connection : std::exchange(connections_, {}))
        disconnect(connection);
    // Stopping a step erases it from the list and may erase the steps linked to it, so no iterator
    // is held across the call.
    while (!steps_.empty())
        steps_.front()->Stop();
    for (QObject* child : children()) {
        if (auto* owner = qobject_cast<Owner*>(child))
            owner->End();
    }
}

void Owner::After(double seconds, std::function<void()> work) const
{
    scheduler_.Post(ToDuration(seconds), Life(), std::move(work));
}

} // namespace zarn
