import QtQuick
import QtQuick.Layouts
import Zarn.Lobby
import Zarn.Shell

SceneFrame {
    id: scene

    required property ModalitaChipsManager controller

    screen: controller
    title: "Tavoli pubblici"

    Panel {
        anchors.centerIn: parent
        width: 1000
        height: 440
        tint: Theme.sea

        RowLayout {
            anchors.fill: parent
            anchors.margins: 2 * Theme.margin
            spacing: 2 * Theme.margin

            Art { Layout.preferredWidth: 400; Layout.fillHeight: true; name: "tile_pubblici" }

            ColumnLayout {
                spacing: Theme.margin

                Heading { Layout.alignment: Qt.AlignHCenter; text: "Si gioca per il gusto" }

                Paragraph {
                    Layout.fillWidth: true
                    text: "Tutte e quattro le varianti in una sola sala. I tavoli che apri qui non hanno posta."
                }

                GameButton {
                    objectName: "OnClickPubblica"
                    Layout.fillWidth: true
                    text: "ENTRA IN SALA"
                    onClicked: scene.controller.OnClickPubblica()
                }
            }
        }
    }
}
