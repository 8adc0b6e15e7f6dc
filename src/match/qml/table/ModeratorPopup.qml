import QtQuick
import QtQuick.Layouts
import Zarn.Match
import Zarn.Shell

PopupFrame {
    id: popup

    required property ModeratoreMenu controller

    screen: controller
    title: controller.nomeGiocatore
    iconName: "gavel"

    RowLayout {
        visible: popup.controller.poteri.Messaggio_Privato
        spacing: Theme.tight

        Field { id: message; objectName: "messaggio"; Layout.fillWidth: true; placeholderText: "Messaggio privato" }

        GameButton {
            objectName: "OnClickMessaggioPrivato"
            enabled: message.length > 0
            iconName: "send"
            text: "INVIA"
            onClicked: popup.controller.OnClickMessaggioPrivato(message.text)
        }
    }

    RowLayout {
        spacing: Theme.gap

        GameButton {
            objectName: "OnCLickDisabilitaChat"
            Layout.fillWidth: true
            visible: popup.controller.poteri.Disabilita_Chat
            kind: GameButton.Secondary
            iconName: "speaker_notes_off"
            text: "CHAT FILTRATA"
            onClicked: popup.controller.OnCLickDisabilitaChat()
        }

        GameButton {
            objectName: "OnClickBanna"
            Layout.fillWidth: true
            visible: popup.controller.poteri.Banna_Giocatore
            kind: GameButton.Danger
            iconName: "block"
            text: "BANNA"
            onClicked: popup.controller.OnClickBanna()
        }
    }
}
