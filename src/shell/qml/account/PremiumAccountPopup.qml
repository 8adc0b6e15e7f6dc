import QtQuick
import QtQuick.Layouts
import Zarn.Shell

PopupFrame {
    id: popup

    required property CreaAccountPremiumManager controller

    screen: controller
    title: "Account Premium"
    iconName: "verified"
    panelWidth: 820

    Milestones {
        Layout.bottomMargin: Theme.tight
        captions: ["Email", "Codice", "Telefono", "Fine"]
        current: popup.controller.stage
    }

    ColumnLayout {
        visible: popup.controller.stage === CreaAccountPremiumManager.EmailPanel
        spacing: Theme.gap

        Paragraph {
            Layout.fillWidth: true
            text: "È gratuito, e ti apre i team, le modalità riservate e l'avatar personale. "
                  + "Per cominciare ti mandiamo un codice per email."
        }
        Field {
            id: email

            objectName: "Email"
            Layout.fillWidth: true
            iconName: "mail"
            inputMethodHints: Qt.ImhEmailCharactersOnly
            placeholderText: "Indirizzo email"
            text: popup.controller.email
            onAccepted: popup.controller.OnClickRichiediCodice(text)
        }
        GameButton {
            objectName: "OnClickRichiediCodice"
            Layout.fillWidth: true
            text: "RICHIEDI CODICE"
            onClicked: popup.controller.OnClickRichiediCodice(email.text)
        }
    }

    ColumnLayout {
        visible: popup.controller.stage === CreaAccountPremiumManager.VerificaEmailPanel
        spacing: Theme.gap

        Paragraph {
            objectName: "LabelVerifica"
            Layout.fillWidth: true
            text: "INSERISCI CODICE RICEVUTO AL TUO INDIRIZZO EMAIL\n" + popup.controller.email
                  + "\nVERIFICA ANCHE NELLA CARTELLA SPAM"
        }
        CodeField { id: code; onAccepted: popup.controller.OnClickVerificaCodice(text) }
        RowLayout {
            spacing: Theme.gap

            GameButton {
                objectName: "OnClickCambiaMail"
                Layout.fillWidth: true
                kind: GameButton.Secondary
                text: "CAMBIA EMAIL O REINVIA"
                onClicked: popup.controller.OnClickCambiaMail()
            }
            GameButton {
                objectName: "OnClickVerificaCodice"
                Layout.fillWidth: true
                text: "VERIFICA CODICE"
                onClicked: popup.controller.OnClickVerificaCodice(code.text)
            }
        }
    }

    ColumnLayout {
        visible: popup.controller.stage === CreaAccountPremiumManager.TelefonoPanel
        spacing: Theme.gap

        Paragraph { Layout.fillWidth: true; text: "Scrivi il tuo numero, e da quel telefono invia questo SMS." }
        PhoneFields {
            prefisso: popup.controller.prefisso
            telefono: popup.controller.telefono
            readOnly: popup.controller.usernameExist
            onPrefissoEdited: popup.controller.prefisso = prefisso
            onTelefonoEdited: popup.controller.telefono = telefono
        }
        Section {
            Layout.fillWidth: true

            Fact { caption: "Al numero"; Label { strong: true; text: popup.controller.telefonoDaChiamare } }
            Fact { caption: "Testo"; Label { objectName: "Message"; strong: true; text: popup.controller.message } }
        }
        RowLayout {
            spacing: Theme.gap

            GameButton {
                objectName: "OnClickCreaSms"
                Layout.fillWidth: true
                kind: GameButton.Secondary
                iconName: "sms"
                text: "PREPARA L'SMS"
                onClicked: popup.controller.OnClickCreaSms()
            }
            GameButton {
                objectName: "VerificaTelefono"
                Layout.fillWidth: true
                text: "L'HO INVIATO"
                onClicked: popup.controller.VerificaTelefono()
            }
        }
    }

    ColumnLayout {
        visible: popup.controller.stage === CreaAccountPremiumManager.CreaPanel
        spacing: Theme.gap

        Paragraph { Layout.fillWidth: true; text: "Con questi dati accedi da ogni dispositivo: conservali." }
        Section {
            Layout.fillWidth: true

            Fact { caption: "Prefisso"; Label { strong: true; text: popup.controller.prefisso } }
            Fact { caption: "Telefono"; Label { strong: true; text: popup.controller.telefono } }
            Fact {
                caption: "Password"

                Label {
                    objectName: "RiepilogoPassword"
                    color: Theme.goldLight
                    strong: true
                    text: popup.controller.usernameExist ? "Quella che usi già" : popup.controller.confirmedCode
                }
            }
            Fact { caption: "Email"; Label { Layout.maximumWidth: 600; strong: true; text: popup.controller.email } }
        }
        GameButton {
            objectName: "OnClickCreaAccount"
            Layout.fillWidth: true
            iconName: "verified"
            text: "ATTIVA L'ACCOUNT PREMIUM"
            onClicked: popup.controller.OnClickCreaAccount()
        }
    }
}
