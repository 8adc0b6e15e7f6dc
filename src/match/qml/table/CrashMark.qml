import QtQuick
import Zarn.Shell

// Bursts over a trump that has beaten a trump, once the card has landed. Each in a trick is larger than the last.
Item {
    id: mark

    // 0 for none.
    property int order: 0

    visible: order > 0
    scale: order > 0 ? (order + 1) / 2 : 0

    Behavior on scale {
        SequentialAnimation {
            PauseAnimation { duration: Theme.slow }
            NumberAnimation { duration: Theme.slow }
        }
    }

    // Each of the forty cards has one, so the burst is made only for the few that show it.
    Loader {
        anchors.centerIn: parent
        active: mark.order > 0
        sourceComponent: Item {
            Repeater {
                model: 3

                Rectangle {
                    required property int index

                    anchors.centerIn: parent
                    width: 48
                    height: 48
                    antialiasing: true
                    rotation: index * 30
                    color: Theme.danger
                }
            }

            Icon { anchors.centerIn: parent; name: "bolt"; size: 42; color: Theme.goldLight }
        }
    }
}
