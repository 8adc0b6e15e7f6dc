pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Community
import Zarn.Shell

PopupFrame {
    id: popup

    required property ClassificaTeamManager controller
    readonly property bool daily: controller.page === ClassificaTeamManager.Daily

    screen: controller
    title: "Torneo Team · " + Names.of(controller.variante)
    iconName: "emoji_events"
    panelWidth: 1232
    panelHeight: 760

    RowLayout {
        Layout.fillHeight: false
        spacing: Theme.gap

        Toggle {
            objectName: "Attuale"
            Layout.preferredWidth: 400
            checked: popup.controller.attuale
            text: popup.daily ? (checked ? "Oggi" : "Ieri") : (checked ? "Questa settimana" : "Settimana scorsa")
            onToggled: popup.controller.OnValueChangeAttuale(checked)
        }

        TabStrip {
            objectName: "OnClickTab"
            captions: ["Giornaliera", "Giocatori", "Team"]
            itemIndex: popup.controller.page
            onChosen: index => popup.controller.OnClickTab(index)
        }
    }

    BoardView {
        id: view

        board: popup.controller.board
        options: ({ withTeams: true, teams: popup.controller.page === ClassificaTeamManager.Teams })

        Repeater {
            model: popup.controller.myPosition.rows

            BoardLine { objectName: "MyPosition"; Layout.fillWidth: true; look: view.look }
        }
    }
}
