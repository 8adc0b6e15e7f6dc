#pragma once

#include "platform/base/step.h"
#include "platform/ui/singleton.h"

namespace zarn {

/// A time limit. It publishes when it starts and stops; a CountdownProgress in the view animates what lies between.
class Countdown : public Owner {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(bool running READ Running NOTIFY changed)
    Q_PROPERTY(double length READ Length NOTIFY changed)

public:
    explicit Countdown(Owner* parent) : Owner(parent) {}

    /// Replaces a running count-down, whose action is then never taken.
    void Start(double seconds, std::function<void()> onExpiry);
    void Stop();

    bool Running() const { return end_.has_value(); }
    double Length() const { return length_; }
    /// In seconds; 0 when not running.
    Q_INVOKABLE double Remaining() const;

signals:
    void changed();

private:
    Step Run(std::function<void()> onExpiry);

    Step step_;
    std::optional<Duration> end_;
    double length_ = 0;
};

} // namespace zarn
