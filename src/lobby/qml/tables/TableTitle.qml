pragma ComponentBehavior: Bound
import QtQuick
import Zarn.Shell

// The name of a listed table, and how many of its seats are taken.
Column {
    id: row

    required property var entry
    // Small signs of the table's terms, after the count of its seats.
    property alias marks: marks.data

    spacing: 2

    Label { width: parent.width; strong: true; text: row.entry.NomeTavolo }

    Row {
        Repeater {
            model: Math.min(5, row.entry.Posti)

            Icon {
                required property int index

                name: "person"
                size: 26
                color: index < row.entry.Giocatori ? Theme.gold : Theme.line
            }
        }

        Label { leftPadding: Theme.tight; color: Theme.muted; text: row.entry.Giocatori + "/" + row.entry.Posti }

        Row {
            id: marks

            leftPadding: Theme.gap
            spacing: Theme.tight
        }
    }
}
