pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Shell

// One table of the team tournament: the team of each of its five seats.
ListRow {
    id: table

    required property var entry

    objectName: "TavoloTeam"
    implicitHeight: 150

    Repeater {
        model: 5

        ColumnLayout {
            id: seat

            required property int index
            readonly property var team: table.entry.Team[index] ?? null

            Layout.preferredWidth: 100
            opacity: team ? 1 : 0.3
            spacing: 2

            Avatar {
                Layout.alignment: Qt.AlignHCenter
                size: 76
                showTeam: seat.team !== null
                reference: seat.team ? ({ Team: "TEAM_" + seat.team.PlayFabId }) : ""
            }

            Label {
                objectName: seat.team ? "NomeTeam" : ""
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                strong: true
                text: seat.team ? seat.team.Name : "Posto libero"
            }

            Label {
                Layout.fillWidth: true
                color: Theme.muted
                horizontalAlignment: Text.AlignHCenter
                size: Theme.captionSize
                text: seat.team ? seat.team.Motto : " "
            }
        }
    }

    Label {
        Layout.preferredWidth: 110
        color: table.entry.Playing ? Theme.gold : Theme.gain
        horizontalAlignment: Text.AlignHCenter
        strong: true
        text: table.entry.Playing ? "In gioco" : "In attesa"
    }
}
