import QtQuick
import QtQuick.Layouts
import Zarn.Core

PopupFrame {
    id: dialog

    required property MessageDialog controller

    screen: controller
    title: controller.title
    iconName: "info_outline"
    closable: false

    Paragraph { objectName: "body"; Layout.fillWidth: true; Layout.margins: Theme.tight; text: dialog.controller.body }

    GameButton {
        objectName: "OnClickClose"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 240
        text: "OK"
        onClicked: dialog.controller.OnClickClose()
    }
}
