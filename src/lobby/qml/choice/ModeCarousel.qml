pragma ComponentBehavior: Bound
import QtQuick
import Zarn.Lobby
import Zarn.Shell

Panel {
    id: carousel

    required property CaroselloManager controller

    implicitWidth: 160
    implicitHeight: 120

    Repeater {
        model: carousel.controller.modes

        Pressable {
            id: card

            required property int index
            required property string modelData
            // Slot 0 is the front; the others go round behind it.
            readonly property int slot: (index - carousel.controller.indice + 6) % 6
            readonly property real angle: slot * Math.PI / 3

            objectName: slot === 0 ? "OnClickEntra" : ""
            x: (carousel.width - width) / 2 + Math.sin(angle) * Math.min(110, carousel.width * 0.24)
            y: (name.y - height) / 2 + 4
            z: Math.cos(angle) + 1
            width: Math.min(190, name.y - Theme.gap)
            height: width
            enabled: slot === 0
            opacity: slot === 0 ? 1 : z > 1 ? 0.55 : 0
            scale: slot === 0 ? 1 : 0.6
            onClicked: carousel.controller.OnClickEntra()

            Behavior on x { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutCubic } }
            Behavior on opacity { NumberAnimation { duration: Theme.normal } }

            Art { anchors.fill: parent; name: Names.art(card.modelData) }

            Icon {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                visible: carousel.controller.IsLocked(card.index)
                name: "lock"
                size: 44
                style: Text.Outline
                styleColor: Theme.feltDeep
            }
        }
    }

    Heading {
        id: name

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.tight
        size: Theme.largeSize + 4
        text: Names.of(carousel.controller.modes[carousel.controller.indice])
    }

    IconButton {
        objectName: "OnClickLeft"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: 4
        z: 3
        iconName: "chevron_left"
        onClicked: carousel.controller.OnClickLeft()
    }

    IconButton {
        objectName: "OnClickRight"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 4
        z: 3
        iconName: "chevron_right"
        onClicked: carousel.controller.OnClickRight()
    }
}
