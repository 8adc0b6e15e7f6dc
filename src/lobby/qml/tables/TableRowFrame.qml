pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Lobby
import Zarn.Shell

// One table of a list. Its children, the facts of its game, stand in a row between its title and its stake.
ListRow {
    id: row

    required property var entry
    required property TableList controller
    readonly property var options: entry.Tavolo.Impostazioni
    default property alias facts: facts.data
    property alias marks: title.marks

    objectName: "table"
    implicitHeight: 88
    opacity: entry.Giocatori < entry.Posti ? 1 : 0.55

    TableTitle { id: title; Layout.fillWidth: true; entry: row.entry }
    RowLayout { id: facts; spacing: Theme.gap }

    Stat {
        Layout.preferredWidth: Math.max(140, implicitWidth)
        caption: "Posta"

        Amount { value: row.options.PostaChips }
    }

    TableButtons { entry: row.entry; controller: row.controller }
}
