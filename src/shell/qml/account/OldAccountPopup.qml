import QtQuick
import QtQuick.Layouts
import Zarn.Shell

PopupFrame {
    id: popup

    required property RegistrazioneManager controller

    screen: controller
    title: controller.recuperaPanel ? "Ritrova il tuo account" : "Hai già giocato?"
    iconName: "restore"

    Paragraph {
        Layout.fillWidth: true
        text: popup.controller.recuperaPanel
              ? "Se aveva numero e password, accedi con quelli o scegli «Password dimenticata?».\n\n"
                + "Altrimenti entra con «Gioca subito» e apri «Recupera account» dal menu: "
                + "servono il vecchio ZARN ID e il nickname."
              : "Avevi un account ZARN su questo o su un altro dispositivo?"
    }

    RowLayout {
        visible: !popup.controller.recuperaPanel
        spacing: Theme.gap

        GameButton {
            objectName: "OnClickNo"
            Layout.fillWidth: true
            kind: GameButton.Secondary
            text: "NO"
            onClicked: popup.controller.Back()
        }
        GameButton {
            objectName: "OnCLickSI"
            Layout.fillWidth: true
            text: "SÌ"
            onClicked: popup.controller.OnCLickSI()
        }
    }

    GameButton {
        objectName: "OnClickIndietro"
        Layout.fillWidth: true
        visible: popup.controller.recuperaPanel
        kind: GameButton.Secondary
        text: "INDIETRO"
        onClicked: popup.controller.OnClickIndietro()
    }
}
