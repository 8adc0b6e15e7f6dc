import QtQuick
import QtQuick.Layouts
import Zarn.Community
import Zarn.Shell

SceneFrame {
    id: scene

    required property TavoliTeamManager controller

    screen: controller
    title: "Torneo Team · " + Names.of(controller.variante)
    art: Names.art(controller.variante)

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        ListPane {
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: scene.controller.tables
            emptyIcon: "groups"
            emptyText: "Nessun tavolo aperto.\nPremi Gioca e porta il tuo team al primo!"
            delegate: TavoloTeamItemManager {}
        }

        RowLayout {
            StatisticheTorneoManager {
                Layout.preferredWidth: 400
                giocate: scene.controller.iniziate
                maxPartite: scene.controller.maxPartite
                punti: scene.controller.punti
            }

            Item { Layout.fillWidth: true }

            GameButton {
                objectName: "OnClickGioca"
                Layout.preferredWidth: 320
                Layout.preferredHeight: 80
                iconName: "play_arrow"
                text: "Gioca"
                onClicked: scene.controller.OnClickGioca()
            }
        }
    }
}
