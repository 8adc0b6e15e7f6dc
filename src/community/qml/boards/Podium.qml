pragma ComponentBehavior: Bound
import QtQuick
import Zarn.Community
import Zarn.Shell

// The three best of a board, under the cup that they play for.
Panel {
    id: podium

    // Up to three BoardRow.
    required property var places
    // See BoardView.
    required property var look
    readonly property real stepWidth: Math.min(240, (width - 2 * Theme.tight - 2 * steps.spacing) / 3)

    tint: Theme.wine

    Art {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.gap
        size: Math.min(200, steps.y - y - Theme.tight)
        visible: size > 48
        name: "trophy"
    }

    Row {
        id: steps

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        height: podium.height * 0.3 + Math.min(podium.stepWidth * 0.62, 120) * 1.15 + 72
        spacing: 4

        Repeater {
            model: [1, 0, 2]

            Podio {
                required property int modelData

                y: steps.height - height
                width: podium.stepWidth
                place: modelData
                look: podium.look
                entry: podium.places[modelData] ?? null
                stepHeight: podium.height * (0.3 - 0.07 * modelData)
            }
        }
    }
}
