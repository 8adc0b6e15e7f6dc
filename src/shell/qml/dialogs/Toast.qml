import QtQuick
import Zarn.Core

Item {
    id: toast

    required property BriscolaMessage controller

    Panel {
        id: panel

        objectName: "Toast"
        anchors.horizontalCenter: parent.horizontalCenter
        y: ToastBand.top(toast.controller.overPopup) + toast.controller.offset
        width: message.width + 2 * Theme.margin
        height: Math.max(ToastBand.lineHeight, message.height + 2 * Theme.tight + 4)
        radius: Math.min(height, Theme.touch) / 2
        tint: Theme.feltDeep
        border.color: Theme.gold
        opacity: toast.controller.open ? 1 : 0

        Behavior on y { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic } }
        Behavior on opacity { NumberAnimation { duration: Theme.normal } }
        NumberAnimation on scale { from: 0.7; to: 1; duration: Theme.normal; easing.type: Easing.OutBack }

        Binding { target: toast.controller; property: "extent"; value: panel.height + ToastBand.spacing }

        Paragraph {
            id: message

            anchors.centerIn: parent
            width: Math.min(implicitWidth, ToastBand.width - 2 * Theme.margin)
            strong: true
            text: toast.controller.message
        }
    }
}
