import QtQuick
import QtQuick.Layouts
import Zarn.Core

Item {
    id: toast

    required property ZarnMessageManager controller

    ToastFrame {
        id: frame

        controller: toast.controller
        width: frame.place.width
        height: row.implicitHeight + 2 * Theme.gap
        tint: Theme.sea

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
