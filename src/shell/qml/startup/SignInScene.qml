import QtQuick
import QtQuick.Layouts
import Zarn.Platform
import Zarn.Shell

WelcomeFrame {
    id: scene

    required property LoadManager controller

    // What the menu and the choice of a game show, decoded and compiled while the player signs in.
    Component.onCompleted: {
        Ui.Preload(["tile_", "mode_", "variant_", "medal_", "token", "chip", "gem", "gift", "trophy"])
        Ui.LoadAhead(Navigator.ViewsOf("Menu"))
    }

    aside: [
        GameButton {
            objectName: "OnClickLoginAnonimo"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.gap
            Layout.preferredWidth: 400
            Layout.preferredHeight: 80
            iconName: "play_arrow"
            text: "GIOCA SUBITO"
            onClicked: scene.controller.OnClickLoginAnonimo()
        },
        Paragraph { Layout.fillWidth: true; color: Theme.muted; text: "Con l'account di questo dispositivo" }
    ]

    RowLayout {
        Heading { Layout.fillWidth: true; text: "Accedi con il telefono" }
        IconButton {
            objectName: "OnClickInfoTelefono"
            iconName: "info_outline"
            onClicked: scene.controller.OnClickInfoTelefono()
        }
    }

    PhoneFields {
        prefisso: scene.controller.prefisso
        telefono: scene.controller.telefono
        onPrefissoEdited: scene.controller.prefisso = prefisso
        onTelefonoEdited: scene.controller.telefono = telefono
    }

    Field {
        objectName: "PasswordTelefono"
        Layout.fillWidth: true
        echoMode: TextInput.Password
        iconName: "lock"
        placeholderText: "Password"
        text: scene.controller.password
        onTextEdited: scene.controller.password = text
        onAccepted: scene.controller.OnClickWithTelefono()
    }

    RowLayout {
        Toggle {
            objectName: "memorizzaCredenziali"
            Layout.fillWidth: true
            checked: scene.controller.memorizzaCredenziali
            text: "Ricordami"
            onToggled: scene.controller.memorizzaCredenziali = checked
        }

        GameButton {
            objectName: "OnClickResetPassword"
            kind: GameButton.Link
            text: "Password dimenticata?"
            onClicked: scene.controller.OnClickResetPassword()
        }
    }

    RowLayout {
        spacing: Theme.gap

        GameButton {
            objectName: "OnClickCreaAccount"
            Layout.fillWidth: true
            kind: GameButton.Secondary
            text: "CREA ACCOUNT"
            onClicked: scene.controller.OnClickCreaAccount()
        }

        GameButton {
            objectName: "OnClickWithTelefono"
            Layout.fillWidth: true
            text: "ACCEDI"
            onClicked: scene.controller.OnClickWithTelefono()
        }
    }

    GameButton {
        objectName: "OnClickPremiumPanel"
        Layout.fillWidth: true
        kind: GameButton.Link
        iconName: "verified"
        text: "Che cos'è l'account Premium?"
        onClicked: scene.controller.OnClickPremiumPanel()
    }

    overlays: [
        IconButton {
            objectName: "OnCLickEsci"
            x: Theme.margin
            y: Theme.gap
            iconName: "power_settings_new"
            onClicked: scene.controller.OnCLickEsci()
        },
        Label {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.margins: Theme.gap
            color: Theme.faint
            size: Theme.captionSize
            text: "Versione " + scene.controller.versione + "  ·  " + scene.controller.deviceId
        },
        ResetPasswordSheet { anchors.fill: parent; controller: scene.controller; shown: scene.controller.resetPanel },
        PremiumInfoSheet { anchors.fill: parent; controller: scene.controller; shown: scene.controller.premiumPanel },
        WaitCursor { anchors.fill: parent; visible: scene.controller.busy }
    ]
}
