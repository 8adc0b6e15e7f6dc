import QtQuick
import QtQuick.Layouts
import Zarn.Shell

PopupFrame {
    id: popup

    required property CreaZarnIdManager controller

    screen: controller
    title: controller.linking ? "Collega il telefono" : "Crea il tuo account"
    iconName: "person_add"
    panelWidth: 760

    Paragraph {
        Layout.fillWidth: true
        visible: popup.controller.linking
        color: Theme.muted
        text: "Con numero e password ritrovi questo account su ogni dispositivo. Riceverai per SMS il codice sblocco."
    }

    PhoneFields {
        prefisso: popup.controller.prefisso
        telefono: popup.controller.telefono
        onPrefissoEdited: popup.controller.prefisso = prefisso
        onTelefonoEdited: popup.controller.telefono = telefono
    }

    Field {
        objectName: "password"
        Layout.fillWidth: true
        echoMode: TextInput.Password
        iconName: "lock"
        placeholderText: "Password, di almeno 6 caratteri"
        onTextEdited: popup.controller.password = text
    }

    Field {
        objectName: "email"
        Layout.fillWidth: true
        iconName: "mail"
        inputMethodHints: Qt.ImhEmailCharactersOnly
        placeholderText: "Indirizzo email"
        onTextEdited: popup.controller.email = text
    }

    Field {
        objectName: "nickname"
        Layout.fillWidth: true
        visible: !popup.controller.linking
        iconName: "person"
        placeholderText: "Nickname: fino a 15 lettere e cifre"
        onTextEdited: popup.controller.nickname = text
    }

    GameButton {
        objectName: popup.controller.linking ? "AggiornaAccount" : "OnClickCrea"
        Layout.fillWidth: true
        text: popup.controller.linking ? "COLLEGA" : "CREA ACCOUNT"
        onClicked: popup.controller.linking ? popup.controller.AggiornaAccount() : popup.controller.OnClickCrea()
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.margin

        GameButton {
            objectName: "OnClickTerimini"
            kind: GameButton.Link
            text: "Termini"
            onClicked: popup.controller.OnClickTerimini()
        }
        GameButton {
            objectName: "OnCLickPrivacy"
            kind: GameButton.Link
            text: "Privacy"
            onClicked: popup.controller.OnCLickPrivacy()
        }
        GameButton {
            objectName: "OnClickVecchioAccount"
            visible: !popup.controller.linking
            kind: GameButton.Link
            text: "Hai già giocato?"
            onClicked: popup.controller.OnClickVecchioAccount()
        }
    }
}
