import QtQuick
import QtQuick.Layouts
import Zarn.Platform
import Zarn.Match
import Zarn.Shell

// The close of a tournament session: its score in gold, over the end-of-match scene.
Item {
    id: popup

    required property FineSessioneManager controller

    Veil { anchors.fill: parent }
    ChipShower { anchors.fill: parent; visible: popup.controller.punti > 0 }

    Panel {

        objectName: "endTorneo"
        anchors.centerIn: parent
        width: 640
        height: layout.implicitHeight + 2 * Theme.margin
        radius: Theme.radius + 6
        tint: Theme.feltLight
        border.color: Theme.gold
        border.width: 3

        NumberAnimation on scale { from: 0; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }

        ColumnLayout {
            id: layout

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            Art { Layout.alignment: Qt.AlignHCenter; name: "trophy"; size: 120 }

            Heading {
                Layout.alignment: Qt.AlignHCenter
                size: Theme.titleSize
                text: "SESSIONE COMPLETATA"
            }

            Label {
                Layout.alignment: Qt.AlignHCenter
                color: Theme.muted
                text: popup.controller.titolo + " · " + popup.controller.partite + " partite"
            }

            Figure {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 320
                Layout.preferredHeight: 130
                caption: "Punti della sessione"

                Label {
                    objectName: "Punti"
                    color: Theme.goldLight
                    size: Theme.heroSize
                    strong: true
                    text: Ui.Number(popup.controller.punti)
                }
            }

            GameButton {
                objectName: "OnClickClose"
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 320
                iconName: "logout"
                text: "ESCI"
                onClicked: popup.controller.OnClickClose()
            }
        }
    }
}
