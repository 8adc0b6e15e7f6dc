import QtQuick
import Zarn.Core

Item {
    id: toast

    required property BriscolaMessage controller
    // Apart from the controller's other properties, which change with the toast's own size.
    readonly property bool overPopup: controller.overPopup
    readonly property var place: ToastBand.place(overPopup)

    Panel {
        id: panel

        objectName: "Toast"
        x: (isNaN(toast.place.centre) ? toast.width / 2 : toast.place.centre) - width / 2
        y: toast.place.top + toast.controller.offset + toast.controller.piled * ToastBand.pileStep
        width: message.width + 2 * Theme.margin
        height: Math.max(ToastBand.lineHeight, message.height + 2 * ToastBand.padding)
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
            width: Math.min(implicitWidth, toast.place.width - 2 * Theme.margin)
            strong: true
            text: toast.controller.message
        }
    }
}
