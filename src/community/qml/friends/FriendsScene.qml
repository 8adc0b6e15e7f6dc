pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Community
import Zarn.Shell

SceneFrame {
    id: scene

    required property AmiciManager controller

    screen: controller
    title: "Amici"

    RowLayout {
        anchors.fill: parent
        spacing: Theme.margin

        Panel {
            Layout.fillHeight: true
            implicitWidth: 330

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Theme.margin
                spacing: Theme.gap

                Icon { Layout.fillWidth: true; name: "groups"; size: 110; color: Theme.gold }
                Label {
                    Layout.alignment: Qt.AlignHCenter
                    color: Theme.goldLight
                    size: Theme.largeSize
                    strong: true
                    text: friends.count + (friends.count === 1 ? " amico" : " amici")
                }
                Paragraph {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    color: Theme.muted
                    text: "Scegli chi può vedere quando sei online e a quale tavolo giochi."
                }
                GameButton {
                    objectName: "OnClickCercaUtente"
                    Layout.fillWidth: true
                    kind: GameButton.Secondary
                    iconName: "person_search"
                    text: "CERCA GIOCATORI"
                    onClicked: scene.controller.OnClickCercaUtente()
                }
                GameButton {
                    objectName: "VisibileTutti"
                    Layout.fillWidth: true
                    iconName: "visibility"
                    text: "VISIBILE A TUTTI"
                    onClicked: scene.controller.VisibileTutti()
                }
                GameButton {
                    objectName: "OnClickNascondiTutti"
                    Layout.fillWidth: true
                    kind: GameButton.Secondary
                    iconName: "visibility_off"
                    text: "NASCONDITI"
                    onClicked: scene.controller.OnClickNascondiTutti()
                }
            }
        }

        ListPane {
            id: friends

            Layout.fillWidth: true
            Layout.fillHeight: true
            emptyIcon: "group"
            emptyText: "Nessun Amico"
            model: scene.controller.listaAmici

            delegate: PlayerLine {
                id: line

                required property var entry

                reference: entry.AvatarUrl
                playerId: entry.PlayFabId
                name: entry.DisplayName

                GameButton {
                    objectName: "OnClickRichiesta"
                    visible: scene.controller.mayInvite
                    kind: GameButton.Secondary
                    iconName: "group_add"
                    text: "TEAM"
                    onClicked: scene.controller.OnClickRichiesta(line.playerId)
                }
                Toggle {
                    objectName: "OnchangeVisibile"
                    checked: line.entry.Visibile
                    text: "Visibile"
                    onToggled: scene.controller.OnchangeVisibile(line.playerId, checked)
                }
                IconButton {
                    objectName: "DeleteButton"
                    iconName: "person_remove"
                    tint: Theme.wine
                    onClicked: scene.controller.OnClick(line.playerId)
                }
            }
        }
    }
}
