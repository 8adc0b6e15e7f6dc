/*
 * Animates five properties, one track for each. To hands each target to Move, which lets the track
 * run on, jumps to the value or starts afresh; each tick then goes through Write, to the item or,
 * for the place, to place_ and its signal.
 */
#include "platform/ui/flight.h"

namespace zarn {

Flight::Flight(QObject* parent) : QObject(parent)
{
    for (int property = 0; property < PropertyCount; ++property) {
        connect(&tracks_[property], &QVariantAnimation::valueChanged, this,
                [this, property](const QVariant& value) { Write(Property(property), value.toReal()); });
    }
}

void Flight::To(qreal across, qreal down, qreal scale, qreal rotation, qreal opacity, int milliseconds)
{
    if (!item_)
        return;
    Move(AcrossProperty, across, milliseconds, QEasingCurve::OutCubic);
    Move(DownProperty, down, milliseconds, QEasingCurve::OutCubic);
    Move(ScaleProperty, scale, milliseconds, QEasingCurve::OutCubic);
    Move(RotationProperty, rotation, milliseconds, QEasingCurve::OutCubic);
    Move(OpacityProperty, opacity, milliseconds, opacity > 0 ? QEasingCurve::OutExpo : QEasingCurve::InExpo);
}

void Flight::Move(Property property, qreal value, int milliseconds, QEasingCurve::Type easing)
{
    QVariantAnimation& track = tracks_[property];
    // Asked before the track is stopped, as the second test below still needs the answer.
    const bool flying = track.state() == QAbstractAnimation::Running;
    // As a Behavior does: a flight to the same target goes on, and a value already there stays.
    if (flying && targets_[property] == value)
        return;
    targets_[property] = value;
    track.stop();
    if (milliseconds <= 0 || (!flying && Read(property) == value)) {
        Write(property, value);
        return;
    }
    // A redirected flight starts from where it is: halfway at 40 towards 100 and sent to 0, it
    // goes from 40 to 0 over the full time.
    track.setStartValue(Read(property));
    track.setEndValue(value);
    track.setDuration(milliseconds);
    track.setEasingCurve(easing);
    track.start();
}

qreal Flight::Read(Property property) const
{
    switch (property) {
    case AcrossProperty:
    case DownProperty:
        // The first two enumerators are 0 and 1 and index place_ directly, so their order must
        // stay.
        return place_[property];
    case ScaleProperty:
        return item_->scale();
    case RotationProperty:
        return item_->rotation();
    case OpacityProperty:
    case PropertyCount:
        break;
    }
    return item_->opacity();
}

void Flight::Write(Property property, qreal value)
{
    // The QPointer turns null if the item is destroyed while a track still runs.
    if (!item_)
        return;
    switch (property) {
    case AcrossProperty:
    case DownProperty:
        if (place_[property] != value) {
            place_[property] = value;
            emit placeChanged();
        }
        return;
    case ScaleProperty:
        item_->setScale(value);
        return;
    case RotationProperty:
        item_->setRotation(value);
        return;
    case OpacityProperty:
    case PropertyCount:
        break;
    }
    item_->setOpacity(value);
}

} // namespace zarn
