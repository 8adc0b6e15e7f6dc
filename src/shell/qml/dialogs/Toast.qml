import QtQuick
import Zarn.Core

Item {
    id: toast

    required property BriscolaMessage controller

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (toast.controller.overPopup ? (Theme.headerHeight - Theme.touch) / 2 : Theme.headerHeight + Theme.gap)
           + toast.controller.lane * (Theme.touch + Theme.gap)

        Behavior on y { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic } }
        width: message.width + 2 * Theme.margin
        height: Math.max(Theme.touch, message.height + Theme.margin)
        radius: Theme.touch / 2
        tint: Theme.feltDeep
        border.color: Theme.gold

        NumberAnimation on scale { from: 0.7; to: 1; duration: Theme.normal; easing.type: Easing.OutBack }

        Paragraph {
            id: message

            anchors.centerIn: parent
            width: Math.min(implicitWidth, toast.width * 0.75)
            strong: true
            text: toast.controller.message
        }
    }
}
