#pragma once

#include "platform/base/owner.h"

#include <optional>
#include <vector>

namespace zarn {

/// The outcome of something that takes a while, such as a remote call. Copies share one outcome. It may be ignored:
/// the work goes on all the same.
template <class T>
class Future {
public:
    static Future Ready(T value)
    {
        Future future;
        future.Resolve(std::move(value));
        return future;
    }

    /// For the producer. Only the first outcome counts.
    void Resolve(T value) const
    {
        const auto state = state_;
        if (state->value)
            return;
        state->value.emplace(std::move(value));
        for (const auto& callback : std::exchange(state->callbacks, {}))
            callback(*state->value);
    }

    /// Null while there is no outcome yet.
    const T* Peek() const { return state_->value ? &*state_->value : nullptr; }

    /// Runs `callback` with the outcome, unless `owner` has ended by then. When the callback returns a value, Then
    /// returns the future of that value.
    template <class Callback>
    auto Then(const Owner* owner, Callback callback) const
    {
        using Result = std::invoke_result_t<Callback&, const T&>;
        if constexpr (std::is_void_v<Result>) {
            Add(owner->Life(), std::move(callback));
        } else {
            Future<Result> next;
            Add(owner->Life(),
                [next, callback = std::move(callback)](const T& value) mutable { next.Resolve(callback(value)); });
            return next;
        }
    }

private:
    struct Continuation {
        Lifetime life;
        std::function<void(const T&)> callback;

        void operator()(const T& value) const
        {
            if (!life.expired())
                callback(value);
        }
    };

    struct State {
        std::optional<T> value;
        std::vector<Continuation> callbacks;
    };

    void Add(Lifetime life, std::function<void(const T&)> callback) const
    {
        Continuation continuation{std::move(life), std::move(callback)};
        if (state_->value)
            continuation(*state_->value);
        else
            state_->callbacks.push_back(std::move(continuation));
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace zarn
