import QtQuick
import QtQuick.Layouts
import Zarn.Shell

// A waiting seat's record, shown when it is pressed. It covers the name plate, so it names the player again.
Panel {
    id: card

    property var entry: ({})

    objectName: "SeatStatistics"
    width: 240
    height: stats.implicitHeight + 24

    ColumnLayout {
        id: stats

        anchors.fill: parent
        anchors.margins: 12
        spacing: 4

        Label {
            Layout.fillWidth: true
            color: Theme.goldLight
            strong: true
            text: card.entry.Name ?? ""
        }

        WinsPanel {
            Layout.fillWidth: true
            vittorie: card.entry.Statistiche?.PartiteVinte ?? 0
            iniziate: card.entry.Statistiche?.PatiteIniziate ?? 0
        }
    }
}
