import QtQuick
import QtQuick.Layouts
import Zarn.Shell

PopupFrame {
    id: popup

    required property RecuperaAccountManager controller

    screen: controller
    title: "Recupera account"
    iconName: "restore"

    Paragraph {
        Layout.fillWidth: true
        text: "Hai perso un account? Scrivi il suo nickname e il suo ZARN ID. Se l'assistenza accoglie la "
              + "richiesta, con «Gioca subito» questo dispositivo entrerà nel vecchio account."
    }
    Field {
        id: nickname

        objectName: "Nickname"
        Layout.fillWidth: true
        iconName: "person"
        placeholderText: "Vecchio nickname"
    }
    Field {
        id: zarnId

        objectName: "ZARNID"
        Layout.fillWidth: true
        iconName: "fingerprint"
        placeholderText: "Vecchio ZARN ID"
    }
    GameButton {
        objectName: "OnClickRecupera"
        Layout.fillWidth: true
        text: "INVIA RICHIESTA"
        onClicked: popup.controller.OnClickRecupera(nickname.text, zarnId.text)
    }
}
