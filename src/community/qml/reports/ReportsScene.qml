import QtQuick
import QtQuick.Layouts
import Zarn.Community
import Zarn.Shell

SceneFrame {
    id: scene

    required property SegnalazioniButton controller

    screen: controller
    title: "Segnalazioni"

    Panel {
        anchors.centerIn: parent
        width: 720
        height: column.implicitHeight + 2 * column.y
        tint: scene.controller.sospesa ? Theme.wine : Theme.felt

        ColumnLayout {
            id: column

            x: 2 * Theme.margin
            y: Theme.margin + Theme.tight
            width: parent.width - 2 * x
            spacing: Theme.gap

            Icon {
                Layout.fillWidth: true
                color: scene.controller.sospesa ? Theme.loss : Theme.gain
                name: scene.controller.sospesa ? "speaker_notes_off" : "mark_chat_read"
                size: 96
            }
            Heading {
                objectName: "ToggleSospesa"
                Layout.alignment: Qt.AlignHCenter
                text: scene.controller.sospesa ? "Chat sospesa" : "Chat attiva"
            }
            Paragraph {
                Layout.fillWidth: true
                color: Theme.muted
                text: "Una segnalazione accolta sospende la chat fino alla sua data di sblocco."
            }
            Section {
                Layout.fillWidth: true

                Fact { caption: "Segnalazioni attive"; Label { strong: true; text: scene.controller.attive } }
                Fact { caption: "Ricevute in tutto"; Label { strong: true; text: scene.controller.totale } }
            }
            GameButton {
                objectName: "OnClickButton"
                Layout.fillWidth: true
                iconName: "report"
                text: "VEDI LE SEGNALAZIONI"
                onClicked: scene.controller.OnClickButton()
            }
        }
    }
}
