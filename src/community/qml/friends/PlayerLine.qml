import QtQuick
import QtQuick.Layouts
import Zarn.Shell

// A player in a list: his avatar, his name over a note, and then the line's own controls.
ListRow {
    id: line

    property alias reference: avatar.reference
    property alias playerId: avatar.playerId
    property alias blocked: avatar.blocked
    property string name
    property string note

    Avatar { id: avatar; size: 68 }

    ColumnLayout {
        spacing: 0

        Label { Layout.fillWidth: true; size: Theme.largeSize - 2; strong: true; text: line.name }
        Label {
            Layout.fillWidth: true
            visible: text !== ""
            color: Theme.muted
            size: Theme.captionSize
            text: line.note
        }
    }
}
