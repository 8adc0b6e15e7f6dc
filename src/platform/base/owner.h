#pragma once

#include "platform/base/scheduler.h"

#include <QObject>

#include <list>

namespace zarn {

namespace detail {
struct StepState;
}

/// An object that owns timed steps, callbacks and signal connections. None of them runs once it has ended.
class Owner : public QObject {
    Q_OBJECT

public:
    explicit Owner(Scheduler& scheduler, QObject* parent = nullptr);
    /// A child that ends with its parent.
    explicit Owner(Owner* parent);
    ~Owner() override;

    Scheduler& Clock() const { return scheduler_; }
    Lifetime Life() const { return life_; }
    bool HasEnded() const { return life_ == nullptr; }

    /// Drops the steps and callbacks of this object and of the owners among its children, ahead of their deletion.
    void End();

    /// Runs `work` after `seconds`; with 0, at the end of the current frame.
    void After(double seconds, std::function<void()> work) const;

    /// Wraps `callback` so that it does nothing once this object has ended.
    template <class Callback>
    auto Owned(Callback callback) const
    {
        return [life = Life(), callback = std::move(callback)](auto&&... arguments) mutable {
            if (!life.expired())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    /// Connects a signal to a lambda or to a member function of this object until it ends. A plain `connect` would go
    /// on delivering between the end and the deletion.
    template <class Sender, class Signal, class Slot>
    void Listen(const Sender& sender, Signal signal, Slot slot)
    {
        if (HasEnded())
            return;
        if constexpr (std::is_member_function_pointer_v<Slot>)
            connections_.push_back(connect(&sender, signal, Self(slot), slot));
        else
            connections_.push_back(connect(&sender, signal, this, std::move(slot)));
    }

private:
    friend struct detail::StepState;

    template <class Member, class Class>
    Class* Self(Member Class::*)
    {
        return static_cast<Class*>(this);
    }

    Scheduler& scheduler_;
    std::shared_ptr<const void> life_ = std::make_shared<char>();
    std::list<std::shared_ptr<detail::StepState>> steps_;
    std::vector<QMetaObject::Connection> connections_;
};

} // namespace zarn
