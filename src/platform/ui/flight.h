#pragma once

#include <QEasingCurve>
#include <QPointer>
#include <QQuickItem>
#include <QVariantAnimation>

#include <array>

namespace zarn {

/// Carries an item to each new pose over a time: its place, scale, rotation and opacity move as a Behavior on each
/// would move them, and a property whose target is unchanged goes on as it was. One object, where a card of the
/// table needed ten to fly.
class Flight : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* item MEMBER item_ NOTIFY itemChanged)
    /// Where the item's place is, for its bindings to read; the item itself is not moved there.
    Q_PROPERTY(qreal across READ Across NOTIFY placeChanged)
    Q_PROPERTY(qreal down READ Down NOTIFY placeChanged)

public:
    explicit Flight(QObject* parent = nullptr);

    /// Takes `milliseconds` to get there, easing out; 0 puts it there at once. It fades in easing out, and out easing
    /// in.
    Q_INVOKABLE void To(qreal across, qreal down, qreal scale, qreal rotation, qreal opacity, int milliseconds);

    qreal Across() const { return place_[0]; }
    qreal Down() const { return place_[1]; }

signals:
    void itemChanged();
    void placeChanged();

private:
    enum Property { AcrossProperty, DownProperty, ScaleProperty, RotationProperty, OpacityProperty, PropertyCount };

    qreal Read(Property property) const;
    void Write(Property property, qreal value);
    void Move(Property property, qreal value, int milliseconds, QEasingCurve::Type easing);

    QPointer<QQuickItem> item_;
    std::array<qreal, 2> place_{};
    std::array<qreal, PropertyCount> targets_{};
    std::array<QVariantAnimation, PropertyCount> tracks_;
};

} // namespace zarn
