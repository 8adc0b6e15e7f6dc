import QtQuick
import Zarn.Core

// What every toast shares: its place in the band of toasts, how it comes and goes, and the room it reports taking.
Panel {
    id: frame

    required property BriscolaMessage controller
    // Apart from the controller's other properties, which change with the toast's own size.
    readonly property bool overPopup: controller.overPopup
    readonly property var place: ToastBand.place(overPopup)

    objectName: "Toast"
    x: (isNaN(place.centre) ? parent.width / 2 : place.centre) - width / 2
    y: place.top + controller.offset + controller.piled * ToastBand.pileStep
    border.color: Theme.gold
    opacity: controller.open ? 1 : 0

    Behavior on y { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic } }
    Behavior on opacity { NumberAnimation { duration: Theme.normal } }
    NumberAnimation on scale { from: 0.7; to: 1; duration: Theme.normal; easing.type: Easing.OutBack }

    Binding { target: frame.controller; property: "extent"; value: frame.height + ToastBand.spacing }
}
