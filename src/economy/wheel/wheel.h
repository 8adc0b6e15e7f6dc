#pragma once

#include "platform/base/random.h"
#include "platform/ui/countdown.h"

namespace zarn {

/// The turning of a prize wheel. Angles are clockwise degrees; sector k is under the pointer at k sectors' worth.
class Wheel : public Owner {
    Q_OBJECT
    ZARN_CONTROLLER
    Q_PROPERTY(int sectors READ Sectors CONSTANT)
    Q_PROPERTY(double startAngle MEMBER startAngle_ NOTIFY changed)
    Q_PROPERTY(double finalAngle MEMBER finalAngle_ NOTIFY changed)
    Q_PROPERTY(zarn::Countdown* turn READ Turn CONSTANT)

public:
    struct Build {
        int sectors;
        /// Whole revolutions before the target.
        int revolutions;
        /// How many degrees from a sector's centre it may stop.
        int jitter;
    };

    Wheel(Owner* parent, Random& random, Build build) : Owner(parent), random_(random), build_(build) {}

    int Sectors() const { return build_.sectors; }
    Countdown* Turn() { return &turn_; }

    /// Turns from where it rests to `sector`, in 4 to 9 seconds.
    void StartGiro(int sector, std::function<void()> onStop);

signals:
    void changed();

private:
    Random& random_;
    Build build_;
    Countdown turn_{this};
    double startAngle_ = 0;
    double finalAngle_ = 0;
};

} // namespace zarn
