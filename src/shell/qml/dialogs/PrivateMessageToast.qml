import QtQuick
import QtQuick.Layouts
import Zarn.Core

Item {
    id: toast

    required property ZarnMessageManager controller

    Panel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (toast.controller.overPopup ? (Theme.headerHeight - Theme.touch) / 2 : Theme.headerHeight + Theme.gap)
           + toast.controller.lane * (Theme.touch + Theme.gap)

        Behavior on y { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic } }
        width: 720
        height: row.implicitHeight + 2 * Theme.gap
        tint: Theme.sea
        border.color: Theme.gold

        NumberAnimation on scale { from: 0.7; to: 1; duration: Theme.normal; easing.type: Easing.OutBack }

        RowLayout {
            id: row

            anchors.fill: parent
            anchors.margins: Theme.gap
            spacing: Theme.gap

            Icon { name: "campaign"; size: 48; color: Theme.gold }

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
