pragma ComponentBehavior: Bound
import QtQuick

// A round button with an icon, and a count in its corner when there is something to see.
Pressable {
    id: button

    property string iconName
    property color tint: Theme.feltLight
    property color iconColor: Theme.ivory
    property int count: 0

    background: Item {
        Panel {
            anchors.fill: parent
            anchors.margins: 3
            radius: width / 2
            tint: Qt.lighter(button.tint, button.hovered ? 1.15 : 1)
        }
    }

    contentItem: Icon { name: button.iconName; color: button.iconColor }

    // Most buttons never have a count to show.
    FirstShown {
        anchors.right: parent.right
        z: 1
        shown: button.count > 0

        part: Badge { count: button.count }
    }
}
