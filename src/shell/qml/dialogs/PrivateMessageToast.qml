import QtQuick
import QtQuick.Layouts
import Zarn.Core

Item {
    id: toast

    required property ZarnMessageManager controller
    // Apart from the controller's other properties, which change with the toast's own size.
    readonly property bool overPopup: controller.overPopup
    readonly property var place: ToastBand.place(overPopup)

    Panel {
        id: panel

        objectName: "Toast"
        x: (isNaN(toast.place.centre) ? toast.width / 2 : toast.place.centre) - width / 2
        y: toast.place.top + toast.controller.offset + toast.controller.piled * ToastBand.pileStep
        width: toast.place.width
        height: row.implicitHeight + 2 * Theme.gap
        tint: Theme.sea
        border.color: Theme.gold
        opacity: toast.controller.open ? 1 : 0

        Behavior on y { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic } }
        Behavior on opacity { NumberAnimation { duration: Theme.normal } }
        NumberAnimation on scale { from: 0.7; to: 1; duration: Theme.normal; easing.type: Easing.OutBack }

        Binding { target: toast.controller; property: "extent"; value: panel.height + ToastBand.spacing }

        RowLayout {
            id: row

            anchors.fill: parent
            anchors.margins: Theme.gap
            spacing: Theme.gap

            Icon { name: "campaign"; size: 40; color: Theme.gold }

            ColumnLayout {
                Label { Layout.fillWidth: true; color: Theme.goldLight; strong: true; text: toast.controller.mittente }
                Label {
                    Layout.fillWidth: true
                    maximumLineCount: 6
                    wrapMode: Text.Wrap
                    text: toast.controller.message
                }
            }

            IconButton {
                objectName: "OnClickClose"
                visible: toast.controller.closable
                iconName: "close"
                onClicked: toast.controller.OnClickClose()
            }
        }
    }
}
