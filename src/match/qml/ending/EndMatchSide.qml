pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Match
import Zarn.Platform
import Zarn.Shell

// One side of the game just ended, under its total. Its children follow the players.
Panel {
    id: side

    required property FinePartitaManager controller
    required property RowModel players
    property string title
    property int total: 0
    property bool won: false
    default property alias footer: footerRow.data

    Layout.fillWidth: true
    Layout.fillHeight: true
    border.color: won ? Theme.gold : Theme.line
    border.width: won ? 3 : 1.5

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.tight

        RowLayout {
            Layout.leftMargin: Theme.tight
            Layout.rightMargin: Theme.tight
            spacing: Theme.gap

            Art { visible: side.won; name: "trophy"; size: Theme.touch }
            Heading { Layout.fillWidth: true; text: side.title }
            Label { color: side.won ? Theme.gain : Theme.loss; size: Theme.heroSize; strong: true; text: side.total }
        }

        Repeater {
            model: side.players

            EndMatchRow { Layout.fillWidth: true; controller: side.controller }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Row { id: footerRow; anchors.centerIn: parent; spacing: Theme.margin }
        }
    }
}
