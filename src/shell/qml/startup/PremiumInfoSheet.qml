import QtQuick
import QtQuick.Layouts
import Zarn.Shell

Sheet {
    id: sheet

    required property LoadManager controller

    title: "Account Premium"
    iconName: "verified"
    onCloseRequested: controller.OnClickClosePremiumPanel()

    Paragraph {
        Layout.fillWidth: true
        text: "È gratuito: basta verificare email e telefono dal menu del gioco. Dà accesso ai team, "
              + "alle modalità riservate e all'avatar personale, con l'anello d'oro."
    }

    Paragraph { Layout.fillWidth: true; color: Theme.muted; text: "Questo dispositivo:\n" + sheet.controller.deviceId }

    GameButton {
        objectName: "Login"
        Layout.fillWidth: true
        text: "ENTRA CON L'ACCOUNT DEL DISPOSITIVO"
        onClicked: sheet.controller.Login()
    }
}
