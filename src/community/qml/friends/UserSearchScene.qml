pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Community
import Zarn.Shell

SceneFrame {
    id: scene

    required property CercaUtenteManager controller

    screen: controller
    title: "Cerca utente"

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 860)
        height: parent.height
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap

            Field {
                id: input

                objectName: "InputCerca"
                Layout.fillWidth: true
                focus: true
                iconName: "search"
                placeholderText: "Nickname"
                onAccepted: scene.controller.OnClickCerca(text)
            }
            GameButton {
                objectName: "OnClickCerca"
                text: "CERCA"
                onClicked: scene.controller.OnClickCerca(input.text)
            }
        }

        ListPane {
            Layout.fillWidth: true
            Layout.fillHeight: true
            emptyIcon: "person_search"
            emptyText: scene.controller.searched ? "Nessun giocatore trovato."
                                                 : "Scrivi il nickname di un giocatore, o una sua parte."
            loading: scene.controller.busy
            model: scene.controller.utenti

            delegate: PlayerLine {
                id: line

                required property var entry

                reference: entry.AVATAR_URL
                playerId: entry.PLAYFABID
                name: entry.DISPLAYNAME

                IconButton {
                    objectName: "OnClickMenu"
                    iconName: "more_horiz"
                    onClicked: scene.controller.OnClickMenu(line.playerId, line.name)
                }
            }
        }
    }
}
