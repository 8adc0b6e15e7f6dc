pragma ComponentBehavior: Bound
import QtQuick

// A large picture button of the main menu. A wide tile has its picture beside the caption, any other above it.
Pressable {
    id: tile

    property string art
    property string subtitle
    property color tint: Theme.feltLight
    property int count: 0
    // A locked tile shows a padlock; the tile's owner decides whether it also refuses presses.
    property bool locked: false
    property string lockName: "LockImage"
    readonly property bool wide: width > 1.7 * height
    readonly property bool large: width * height > 60000

    implicitWidth: 160
    implicitHeight: 120

    background: Panel {
        tint: Qt.lighter(tile.tint, tile.hovered ? 1.15 : 1)
        border.color: tile.hovered ? Theme.gold : Theme.edge
    }

    Art {
        id: picture

        x: Theme.tight
        y: Theme.tight
        width: (tile.wide ? tile.width * 0.48 : tile.width) - 2 * x
        height: (tile.wide ? tile.height - y : captions.y) - y
        name: tile.art
        scale: tile.hovered ? 1.04 : 1

        Behavior on scale { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic } }
    }

    Column {
        id: captions

        x: tile.wide ? picture.x + picture.width : Theme.tight
        y: tile.wide ? (tile.height - height) / 2 : tile.height - height - (tile.large ? Theme.margin : Theme.tight)
        width: tile.width - x - Theme.tight

        Heading {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            size: !tile.large ? Theme.largeSize : tile.wide ? Theme.titleSize : Theme.titleSize + 10
            text: tile.text
        }

        Paragraph { width: parent.width; visible: text !== ""; color: Theme.ivory; opacity: 0.85; text: tile.subtitle }
    }

    // Most tiles never have a count to show.
    FirstShown {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.tight
        shown: tile.count > 0

        part: Badge { count: tile.count }
    }

    Icon {
        objectName: tile.lockName
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.tight
        visible: tile.locked
        name: "lock"
    }
}
