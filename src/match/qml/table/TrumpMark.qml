import QtQuick
import Zarn.Shell

// A star on a card of the trump suit.
Rectangle {
    property bool shown: false

    objectName: shown ? "TrumpMark" : ""
    width: 28
    height: 28
    visible: shown
    radius: 14
    color: Theme.gold
    border.color: Theme.ink

    Icon { anchors.centerIn: parent; name: "star"; size: 20; color: Theme.ink }
}
