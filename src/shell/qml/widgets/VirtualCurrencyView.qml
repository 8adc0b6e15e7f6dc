import QtQuick
import Zarn.Core

// One balance. The number runs to its new value while the counter's sound plays.
Pressable {
    id: view

    required property VirtualCurrencyManager counter
    property string art
    property bool showsAdd: true
    property real amountView: counter.target

    objectName: "OnClickAdd" + counter.code
    enabled: showsAdd
    opacity: 1
    leftPadding: Theme.tight
    rightPadding: showsAdd ? 52 : Theme.gap
    onClicked: Session.OnClickAdd(counter.code)

    Behavior on amountView { NumberAnimation { duration: view.counter.changeSeconds * 1000 } }

    background: Item {
        Well { anchors.fill: parent; anchors.topMargin: 7; anchors.bottomMargin: 7; radius: height / 2 }

        Rectangle {
            anchors.right: parent.right
            anchors.rightMargin: 7
            anchors.verticalCenter: parent.verticalCenter
            visible: view.showsAdd
            width: 36
            height: 36
            radius: 18
            color: view.hovered ? Theme.goldLight : Theme.gold

            Icon { anchors.centerIn: parent; name: "add"; size: 28; color: Theme.ink }
        }
    }

    contentItem: Item {
        implicitWidth: shown.implicitWidth

        Amount {
            id: shown

            anchors.verticalCenter: parent.verticalCenter
            art: view.art
            value: Math.trunc(view.amountView)
        }
    }
}
