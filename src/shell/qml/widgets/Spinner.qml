pragma ComponentBehavior: Bound
import QtQuick

// Turns while it is visible.
Item {
    id: spinner

    implicitWidth: 72
    implicitHeight: 72

    NumberAnimation on rotation {
        from: 0
        to: 360
        duration: 1100
        loops: Animation.Infinite
        running: spinner.visible
    }

    Repeater {
        model: 8

        Rectangle {
            required property int index

            x: (spinner.width - width) / 2 * (1 + Math.sin(index * Math.PI / 4))
            y: (spinner.height - height) / 2 * (1 - Math.cos(index * Math.PI / 4))
            width: spinner.width / 5
            height: width
            radius: width / 2
            color: Theme.gold
            opacity: (index + 1) / 8
        }
    }
}
