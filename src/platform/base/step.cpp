/*
 * Ties each coroutine frame to its owner through a shared state. The owner's list holds the state
 * while the step is live, and a null `owner` marks it as finished or stopped. A frame is destroyed
 * from here only while it is suspended, or as it reaches a wait.
 */
#include "platform/base/step.h"

namespace zarn {
namespace detail {

std::shared_ptr<StepState> StepState::Begin(Owner& owner, std::coroutine_handle<> frame)
{
    auto state = std::make_shared<StepState>();
    state->frame = frame;
    // With an ended owner the step is not registered: it runs to its first wait, where Suspend
    // destroys it.
    if (!owner.HasEnded()) {
        state->owner = &owner;
        state->place = owner.steps_.insert(owner.steps_.end(), state);
    }
    return state;
}

bool StepState::Suspend()
{
    if (!owner) {
        frame.destroy();
        return false;
    }
    suspended = true;
    return true;
}

void StepState::ResumeAfter(Duration delay)
{
    if (!owner)
        return;
    owner->Clock().Post(delay, weak_from_this(), [this] {
        if (!owner)
            return;
        // Keeps the state alive in case the frame finishes and destroys the promise that shares
        // it.
        const auto self = shared_from_this();
        suspended = false;
        frame.resume();
    });
}

void StepState::Finish()
{
    if (!owner)
        return;
    Release();
    // The waiter is resumed through the scheduler, not from within this frame, which is still
    // completing.
    if (const auto waiter = awaitedBy.lock())
        waiter->ResumeAfter(Duration::zero());
}

void StepState::Stop()
{
    if (!owner)
        return;
    const auto self = shared_from_this();
    const Owner* const formerOwner = owner;
    // Released before its neighbours are stopped: they call back into this Stop, and the null
    // owner ends the recursion.
    Release();
    // Another object's step is that object's business, and goes on.
    if (const auto inner = awaiting.lock(); inner && inner->owner == formerOwner)
        inner->Stop();
    if (const auto waiter = awaitedBy.lock())
        waiter->Stop();
    // A frame that is running cannot be destroyed here; its next Suspend does that.
    if (suspended)
        frame.destroy();
}

void StepState::Release()
{
    std::exchange(owner, nullptr)->steps_.erase(place);
}

} // namespace detail

void Step::Stop()
{
    if (state_)
        state_->Stop();
}

void Step::promise_type::WaitAwaiter::await_suspend(std::coroutine_handle<promise_type> frame) const
{
    const auto state = frame.promise().state_;
    // Copied out first, because Suspend may destroy the frame and this awaiter with it.
    const Duration delay = length;
    if (state->Suspend())
        state->ResumeAfter(delay);
}

void Step::promise_type::StepAwaiter::await_suspend(std::coroutine_handle<promise_type> frame) const
{
    const auto state = frame.promise().state_;
    const auto inner = step->state_;
    if (!state->Suspend())
        return;
    state->awaiting = inner;
    inner->awaitedBy = state;
}

} // namespace zarn
