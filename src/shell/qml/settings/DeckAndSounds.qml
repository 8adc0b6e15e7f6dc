import QtQuick
import QtQuick.Layouts
import Zarn.Shell

RowLayout {
    id: panel

    required property ImpostazioniManager controller

    spacing: Theme.margin

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        TableCloth { anchors.fill: parent; radius: Theme.radius }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.gap

            Art { Layout.fillWidth: true; Layout.fillHeight: true; name: "deck_previews/" + panel.controller.nomeMazzo }
            Stepper {
                objectName: "Mazzo"
                mayGoLeft: panel.controller.indiceMazzo > 0
                mayGoRight: panel.controller.indiceMazzo < panel.controller.mazzi - 1
                text: panel.controller.nomeMazzo
                onStepped: step => step < 0 ? panel.controller.OnClickLeftMazzo() : panel.controller.OnClickRightMazzo()
            }
        }
    }

    ColumnLayout {
        Layout.fillWidth: false
        Layout.preferredWidth: 400

        Section {
            Layout.fillWidth: true
            caption: "Suoni"

            Toggle {
                objectName: "togleMusica"
                Layout.fillWidth: true
                checked: panel.controller.musica
                text: "Musica"
                onToggled: panel.controller.musica = checked
            }
            Toggle {
                objectName: "togleEffetti"
                Layout.fillWidth: true
                checked: panel.controller.effetti
                text: "Effetti sonori"
                onToggled: panel.controller.effetti = checked
            }
            Toggle {
                objectName: "astaParlante"
                Layout.fillWidth: true
                checked: panel.controller.astaParlante
                text: "Asta parlante"
                onToggled: panel.controller.astaParlante = checked
            }
        }
        Paragraph {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: Theme.muted
            text: "Un nuovo mazzo entra in gioco al prossimo ritorno al menu."
        }
    }
}
