pragma ComponentBehavior: Bound
import QtQuick
import Zarn.Shell

// Chips and gems that rain down once over a winner's screen.
Item {
    id: shower

    property real progress

    visible: progress < 1

    NumberAnimation on progress { from: 0; to: 1; duration: 6 * Theme.slow }

    Repeater {
        model: 36

        Art {
            required property int index
            // Scattered by irrational steps, which never fall into a pattern.
            readonly property real lane: index * 0.618 % 1
            readonly property real fall: Math.max(0, 2 * shower.progress - index * 0.414 % 1)

            x: (shower.width - width) * lane + 40 * Math.sin(index + 4 * fall)
            y: (shower.height + 2 * height) * fall * fall - 1.5 * height
            name: index % 5 === 0 ? "gem" : "chip"
            rotation: 360 * fall * (index % 2 ? 1 : -1)
            size: 44 + index % 4 * 10
        }
    }
}
