import QtQuick
import QtQuick.Layouts
import Zarn.Shell

Sheet {
    id: sheet

    required property LoadManager controller

    title: "Password dimenticata"
    iconName: "lock"
    onCloseRequested: controller.OnCloseResetMailPanel()

    Paragraph {
        Layout.fillWidth: true
        text: "Scrivi l'indirizzo email del tuo account: ti invieremo le istruzioni per una nuova password."
    }

    Field {
        id: resetMail

        objectName: "resetMail"
        Layout.fillWidth: true
        iconName: "mail"
        inputMethodHints: Qt.ImhEmailCharactersOnly
        placeholderText: "Indirizzo email"
    }

    GameButton {
        objectName: "OnClickInviaResetMail"
        Layout.fillWidth: true
        enabled: resetMail.length > 0
        text: "INVIA"
        onClicked: sheet.controller.OnClickInviaResetMail(resetMail.text)
    }
}
