/*
 * Sets the angles of a turn and starts the countdown that ends it.
 */
#include "economy/wheel/wheel.h"

#include <cmath>

namespace zarn {

void Wheel::StartGiro(int sector, std::function<void()> onStop)
{
    startAngle_ = std::fmod(finalAngle_, 360);
    // Sector 2 of 8 after 8 revolutions is 2880 + 90 degrees, plus the jitter; the next turn then
    // starts from the remainder, about 90.
    finalAngle_ = 360.0 * build_.revolutions + 360.0 * sector / build_.sectors +
                  random_.Between(-build_.jitter, build_.jitter - 1);
    emit changed();
    turn_.Start(random_.Between(4, 9), std::move(onStop));
}

} // namespace zarn
