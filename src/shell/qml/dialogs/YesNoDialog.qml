import QtQuick
import QtQuick.Layouts
import Zarn.Core

PopupFrame {
    id: dialog

    required property YesNoManager controller

    screen: controller
    title: controller.title
    iconName: "help_outline"
    closable: false

    Paragraph { objectName: "body"; Layout.fillWidth: true; Layout.margins: Theme.tight; text: dialog.controller.body }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        GameButton {
            objectName: "OnClickClose"
            Layout.preferredWidth: 260
            kind: GameButton.Secondary
            text: "ANNULLA"
            onClicked: dialog.controller.OnClickClose()
        }

        GameButton {
            objectName: "OnClickConferma"
            Layout.preferredWidth: 260
            enabled: dialog.controller.unlocked
            text: dialog.controller.confermaText
            onClicked: dialog.controller.OnClickConferma()
        }
    }
}
