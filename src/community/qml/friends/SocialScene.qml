pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Community
import Zarn.Shell

SceneFrame {
    id: scene

    required property SocialManager controller

    screen: controller
    title: "Social"

    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, 1040)
        height: parent.height
        spacing: Theme.gap

        TabStrip {
            captions: ["RICEVUTE", "INVIATE", "BLACK LIST"]
            itemIndex: scene.controller.tab
            onChosen: index => scene.controller.OnClickTab(index)
        }

        StackLayout {
            currentIndex: scene.controller.tab

            RequestList { loading: scene.controller.busy; received: true; requests: scene.controller.ricevute }
            RequestList { loading: scene.controller.busy; requests: scene.controller.inviate }

            ListPane {
                emptyIcon: "block"
                emptyText: "Non hai bloccato nessun giocatore."
                model: scene.controller.blackList.lista

                delegate: PlayerLine {
                    id: line

                    required property var entry

                    blocked: true
                    name: entry.DisplayName
                    note: "Bloccato il " + entry.DataBlocco

                    GameButton {
                        objectName: "RemoveFromBlackList"
                        kind: GameButton.Secondary
                        iconName: "lock_open"
                        text: "SBLOCCA"
                        onClicked: scene.controller.blackList.RemoveFromBlackList(line.entry.PlayFabId)
                    }
                }
            }
        }
    }
}
