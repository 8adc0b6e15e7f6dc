#pragma once

#include "platform/base/owner.h"

#include <coroutine>

namespace zarn {

/// What a step waits for: `co_await Seconds(1)`.
struct Wait {
    Duration length;
};

constexpr Wait Seconds(double seconds)
{
    return {ToDuration(seconds)};
}

/// Lets everything else that is due now run first.
constexpr Wait EndOfFrame()
{
    return Seconds(0);
}

constexpr Wait NextFrame()
{
    return Seconds(1.0 / 60);
}

namespace detail {

struct StepState : std::enable_shared_from_this<StepState> {
    static std::shared_ptr<StepState> Begin(Owner& owner, std::coroutine_handle<> frame);

    /// The frame has reached a `co_await`. True when it is to be resumed, false when it was stopped while it ran.
    bool Suspend();
    void ResumeAfter(Duration delay);
    void Finish();
    void Stop();

    Owner* owner = nullptr; // null once finished or stopped
    std::list<std::shared_ptr<StepState>>::iterator place;
    std::coroutine_handle<> frame;
    bool suspended = false;
    std::weak_ptr<StepState> awaitedBy;
    std::weak_ptr<StepState> awaiting;

private:
    void Release();
};

} // namespace detail

/// A timed step: a coroutine that is a member function of an Owner. It runs at once up to its first wait and ends with
/// its owner. Take parameters by value: the caller's variables are gone after the first wait.
///
/// The returned handle may be dropped, kept to stop the step, or awaited by another step.
class Step {
public:
    class promise_type;

    Step() = default;

    bool IsRunning() const { return state_ && state_->owner; }
    /// Also stops the step that awaits this one, and the one that this one awaits if it has the same owner. A step
    /// that stops itself runs on to its next wait.
    void Stop();

private:
    explicit Step(std::shared_ptr<detail::StepState> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::StepState> state_;
};

class Step::promise_type {
    struct WaitAwaiter : std::suspend_always {
        void await_suspend(std::coroutine_handle<promise_type> frame) const;
        Duration length;
    };

    struct StepAwaiter : std::suspend_always {
        bool await_ready() const { return !step->IsRunning(); }
        void await_suspend(std::coroutine_handle<promise_type> frame) const;
        const Step* step;
    };

public:
    template <class Self, class... Arguments>
    explicit promise_type(Self& self, Arguments&...)
        : state_(detail::StepState::Begin(self, std::coroutine_handle<promise_type>::from_promise(*this)))
    {}

    Step get_return_object() const { return Step(state_); }
    std::suspend_never initial_suspend() const { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void return_void() const { state_->Finish(); }
    [[noreturn]] void unhandled_exception() const { std::terminate(); }

    WaitAwaiter await_transform(Wait wait) const { return {{}, wait.length}; }
    StepAwaiter await_transform(const Step& step) const { return {{}, &step}; }

private:
    std::shared_ptr<detail::StepState> state_;
};

} // namespace zarn
