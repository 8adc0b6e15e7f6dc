import QtQuick
import QtQuick.Layouts
import Zarn.Shell

PopupFrame {
    id: popup

    required property CodiecSbloccoManager controller

    screen: controller
    title: "Codice sblocco"
    iconName: "lock_open"

    Paragraph { Layout.fillWidth: true; text: "Scrivi il codice ricevuto per SMS\n" + popup.controller.telefono }
    CodeField { id: code; onAccepted: popup.controller.OnClickVerifica(text) }
    GameButton {
        objectName: "OnClickVerifica"
        Layout.fillWidth: true
        enabled: code.length > 0
        text: "VERIFICA"
        onClicked: popup.controller.OnClickVerifica(code.text)
    }
}
