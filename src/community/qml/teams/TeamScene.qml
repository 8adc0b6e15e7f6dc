pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Community
import Zarn.Shell

SceneFrame {
    id: scene

    required property TeamManager controller

    screen: controller
    title: "Team"
    art: "tile_team"

    RowLayout {
        anchors.fill: parent
        spacing: Theme.margin

        Panel {
            Layout.fillHeight: true
            implicitWidth: 420

            TeamDataView {
                anchors.fill: parent
                anchors.margins: Theme.margin
                visible: scene.controller.hasTeam
                controller: scene.controller
            }

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Theme.margin
                visible: !scene.controller.hasTeam
                spacing: Theme.gap

                Art { Layout.fillWidth: true; Layout.fillHeight: true; name: "tile_team" }
                Heading { Layout.alignment: Qt.AlignHCenter; text: "Fonda il tuo Team" }
                Paragraph {
                    Layout.fillWidth: true
                    color: Theme.muted
                    text: "Invita fino a quattro amici e giocate insieme il Torneo Team."
                }
                GameButton {
                    objectName: "OnClickCreaTeam"
                    Layout.fillWidth: true
                    iconName: "add"
                    text: "CREA TEAM"
                    onClicked: scene.controller.OnClickCreaTeam()
                }
            }
        }

        ColumnLayout {
            spacing: Theme.gap

            TabStrip {
                captions: ["GIOCATORI", "RICHIESTE (" + scene.controller.countRichieste + ")"]
                itemIndex: scene.controller.tab
                onChosen: index => scene.controller.OnClickTab(index)
            }

            StackLayout {
                currentIndex: scene.controller.tab

                ListPane {
                    emptyIcon: "groups"
                    emptyText: "Nessun giocatore."
                    loading: scene.controller.busy
                    model: scene.controller.players

                    delegate: PlayerLine {
                        id: member

                        required property var entry
                        required property int index

                        objectName: "member"
                        reference: entry.AvatarUrl
                        playerId: entry.Player_PlayFabId
                        name: entry.Player_DisplayName
                        note: entry.DataIscrizione

                        Badge {
                            color: Theme.amber
                            text: member.playerId === scene.controller.team.Fondatore_PlayFabId ? "FONDATORE" : ""
                        }
                        IconButton {
                            objectName: "OnClickMenu"
                            visible: scene.controller.team.IsFondatore
                            iconName: "more_horiz"
                            onClicked: scene.controller.OnClickMenu(member.index)
                        }
                    }
                }

                ListPane {
                    emptyIcon: "mail_outline"
                    emptyText: "Qui arrivano gli inviti dei Team."
                    loading: scene.controller.busy
                    model: scene.controller.richieste

                    delegate: InvitationLine { onAccepted: scene.controller.OnClickAccetta(entry.Fondatore_PlayFabId) }
                }
            }
        }
    }
}
