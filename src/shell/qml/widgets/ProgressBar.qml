import QtQuick

// A bar that is filled from the left by `fraction`.
Well {
    id: bar

    property real fraction: 0
    property color fill: Theme.gold

    implicitWidth: 200
    implicitHeight: 14
    radius: height / 2

    Rectangle {
        visible: bar.fraction > 0
        width: Math.max(height, bar.width * Math.min(1, bar.fraction))
        height: bar.height
        radius: bar.radius
        color: bar.fill
    }
}
