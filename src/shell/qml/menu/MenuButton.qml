pragma ComponentBehavior: Bound
import QtQuick

// A button of the main menu's bottom row: an icon or a picture over a caption.
Pressable {
    id: button

    property string iconName
    property string art
    property int count: 0
    property string badgeText: count > 99 ? "99+" : count > 0 ? count : ""

    implicitWidth: 112
    implicitHeight: 84

    background: Rounded { radius: Theme.radius; color: Theme.raised; visible: button.hovered }

    Item {
        id: mark

        anchors.horizontalCenter: parent.horizontalCenter
        y: 4
        width: 50
        height: 50

        Icon { anchors.centerIn: parent; name: button.iconName; size: 40; color: Theme.gold }
        Art { anchors.fill: parent; name: button.art }
        // Most buttons never have a badge to show.
        FirstShown {
            x: parent.width - 12
            shown: button.badgeText !== ""

            part: Badge { text: button.badgeText }
        }
    }

    Label {
        anchors.top: mark.bottom
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        size: Theme.captionSize
        strong: true
        text: button.text
    }
}
