import QtQuick
import Zarn.Shell

// A star on a card of the trump suit. Each of the forty cards has one, so the star is made only for those that show it.
Item {
    id: mark

    property bool shown: false

    objectName: shown ? "TrumpMark" : ""
    width: 28
    height: 28

    Loader {
        anchors.fill: parent
        active: mark.shown
        sourceComponent: Rectangle {
            radius: 14
            color: Theme.gold
            border.color: Theme.ink

            Icon { anchors.centerIn: parent; name: "star"; size: 20; color: Theme.ink }
        }
    }
}
