import QtQuick
import Zarn.Core

Item {
    id: toast

    required property BriscolaMessage controller

    ToastFrame {
        id: frame

        controller: toast.controller
        width: message.width + 2 * Theme.margin
        height: Math.max(ToastBand.lineHeight, message.height + 2 * ToastBand.padding)
        radius: Math.min(height, Theme.touch) / 2
        tint: Theme.feltDeep

        Paragraph {
            id: message

            anchors.centerIn: parent
            width: Math.min(implicitWidth, frame.place.width - 2 * Theme.margin)
            strong: true
            text: toast.controller.message
        }
    }
}
