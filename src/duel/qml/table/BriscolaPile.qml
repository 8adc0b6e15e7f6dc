import QtQuick
import Zarn.Shell

// The place of a seat's taken cards, centred on this item's origin, with their points where the table shows them.
Item {
    id: pile

    // Null at a table that hides the points.
    required property var punti

    Well { anchors.centerIn: parent; width: 96; height: 132; radius: Theme.tight; opacity: 0.6 }

    Panel {
        x: 60
        y: -height / 2
        width: 84
        height: 76
        visible: pile.punti !== null

        Column {
            anchors.centerIn: parent

            Label {
                objectName: "puntiText"
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.goldLight
                size: Theme.largeSize
                strong: true
                text: pile.punti ?? ""
            }

            Label { color: Theme.muted; size: Theme.captionSize; text: "punti" }
        }
    }
}
