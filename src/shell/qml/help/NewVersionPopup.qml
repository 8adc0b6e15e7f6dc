import QtQuick
import QtQuick.Layouts
import Zarn.Shell

PopupFrame {
    id: popup

    required property NuovaVersioneManager controller

    screen: controller
    title: "Nuova versione"
    iconName: "system_update"
    closable: false

    Art { Layout.alignment: Qt.AlignHCenter; name: "icon"; size: 140 }
    Paragraph { Layout.fillWidth: true; text: popup.controller.descrizione }

    RowLayout {
        spacing: Theme.gap

        GameButton {
            objectName: "NonOra"
            Layout.fillWidth: true
            visible: !popup.controller.obbligatorio
            kind: GameButton.Secondary
            text: "NON ORA"
            onClicked: popup.controller.Back()
        }
        GameButton {
            objectName: "Aggiorna"
            Layout.fillWidth: true
            text: "AGGIORNA"
            onClicked: popup.controller.OnClickAggiorna()
        }
    }
}
