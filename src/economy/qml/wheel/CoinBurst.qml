pragma ComponentBehavior: Bound
import QtQuick
import Zarn.Shell

// A fountain of coins from the item's centre.
Item {
    id: burst

    property string art: "chip"
    property int count: 28
    property int waves: 1
    // In flights of one coin. The coins set off one after another during the first `waves` of them.
    property real time

    NumberAnimation on time { from: 0; to: burst.waves + 1; duration: (burst.waves + 1) * 1250 }

    Repeater {
        model: burst.count

        Art {
            required property int index
            readonly property real age: burst.time - index / burst.count
            readonly property real flight: age % 1
            // Scattered evenly from -1 to 1, by the golden ratio.
            readonly property real spread: (index * 0.618) % 1 * 2 - 1
            readonly property real lift: 1100 + (index * 0.382 * 7) % 1 * 700

            x: (burst.width - width) / 2 + spread * flight * burst.width * 0.5
            y: (burst.height - height) / 2 - lift * flight + 1900 * flight * flight
            name: burst.art
            opacity: Math.min(1, 5 * (1 - flight))
            rotation: spread * flight * 720
            size: 44 + index % 4 * 10
            visible: age > 0 && age < burst.waves
        }
    }
}
