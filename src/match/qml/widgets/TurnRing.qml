import QtQuick
import QtQuick.Shapes
import Zarn.Shell

// Glows round the avatar of the player who is to act, and empties with his time.
Item {
    id: ring

    property real fraction: 1
    readonly property color tint: fraction < 0.25 ? Theme.danger : fraction < 0.5 ? Theme.gold : Theme.gain

    Rectangle { anchors.fill: parent; anchors.margins: -18; radius: width / 2; color: ring.tint; opacity: 0.12 }
    Rectangle { anchors.fill: parent; anchors.margins: -10; radius: width / 2; color: ring.tint; opacity: 0.2 }
    Rectangle { anchors.fill: parent; anchors.margins: -4; radius: width / 2; color: Theme.feltDeep }

    Shape {
        anchors.fill: parent
        antialiasing: true

        ShapePath {
            capStyle: ShapePath.RoundCap
            fillColor: "transparent"
            strokeColor: ring.tint
            strokeWidth: 8

            PathAngleArc {
                centerX: ring.width / 2
                centerY: ring.height / 2
                radiusX: centerX
                radiusY: centerY
                startAngle: -90
                sweepAngle: -360 * ring.fraction
            }
        }
    }
}
