import QtQuick
import QtQuick.Layouts
import Zarn.Core
import Zarn.Shell

PopupFrame {
    id: popup

    required property UserInfoManager controller

    screen: controller
    title: "Il tuo account"
    iconName: "account_circle"
    panelWidth: 1120

    RowLayout {
        spacing: Theme.margin

        ColumnLayout {
            Layout.fillWidth: false
            Layout.preferredWidth: 350
            spacing: Theme.gap

            MyAvatar { Layout.alignment: Qt.AlignHCenter; size: 180 }
            Heading {
                objectName: "NickName"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: Session.displayName
            }
            Row {
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.margin

                Amount { objectName: "Oro"; art: "medal_gold"; value: popup.controller.medaglie.Ori }
                Amount { objectName: "Argento"; art: "medal_silver"; value: popup.controller.medaglie.Argenti }
                Amount { objectName: "Bronzo"; art: "medal_bronze"; value: popup.controller.medaglie.Bronzi }
            }
            GameButton {
                objectName: "OnClickUsername"
                Layout.fillWidth: true
                visible: popup.controller.editNick
                iconName: "edit"
                text: "CAMBIA NICK"
                onClicked: popup.controller.OnClickUsername()
            }
        }

        ColumnLayout {
            spacing: Theme.gap

            Section {
                Layout.fillWidth: true
                spacing: Theme.gap

                Fact { caption: "ZARN ID"; Label { color: Theme.goldLight; strong: true; text: Session.playerId } }
                Fact { caption: "Creato il"; Label { strong: true; text: popup.controller.dataCreazione } }
                Fact {
                    caption: "Telefono"

                    Label { strong: true; text: popup.controller.username || "Non collegato" }
                    Tick { objectName: "Verificato_Username"; on: popup.controller.account.TelefonoVerificato }
                }
                Fact {
                    caption: "Email"

                    Label {
                        Layout.maximumWidth: 520
                        strong: true
                        text: popup.controller.email || popup.controller.account.email || "Non collegata"
                    }
                    Tick { objectName: "Verificato_Email"; on: popup.controller.account.EmailVerificata }
                }
                Fact {
                    caption: "Dispositivo"

                    Label { color: Theme.muted; size: Theme.captionSize; text: popup.controller.deviceId }
                }
            }
            GameButton {
                objectName: "OnClickCollega"
                Layout.fillWidth: true
                visible: popup.controller.username === ""
                kind: GameButton.Secondary
                iconName: "smartphone"
                text: "COLLEGA TELEFONO E PASSWORD"
                onClicked: popup.controller.OnClickCollega()
            }
            GameButton {
                objectName: "OnClickCodiceSblocco"
                Layout.fillWidth: true
                visible: popup.controller.username !== "" && !popup.controller.account.TelefonoVerificato
                kind: GameButton.Secondary
                iconName: "lock_open"
                text: "CODICE SBLOCCO"
                onClicked: popup.controller.OnClickCodiceSblocco()
            }
        }
    }

    Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.line }

    RowLayout {
        Toggle {
            id: safety

            objectName: "DeleteToggle"
            Layout.fillWidth: true
            text: "Voglio eliminare il mio account e tutti i suoi dati"
        }
        GameButton {
            objectName: "OnClickDelete"
            enabled: safety.checked
            kind: GameButton.Danger
            iconName: "delete_forever"
            text: "ELIMINA ACCOUNT"
            onClicked: popup.controller.OnClickDelete()
        }
    }
}
