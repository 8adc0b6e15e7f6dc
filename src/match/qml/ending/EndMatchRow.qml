import QtQuick
import QtQuick.Layouts
import Zarn.Match
import Zarn.Shell

// One player of the game just ended. Its menu button swaps his name and points for what can be done about him.
ListRow {
    id: row

    required property var entry
    required property FinePartitaManager controller
    property bool showsButtons: false

    implicitHeight: 80
    highlighted: entry.Mine
    opacity: entry.Gone ? 0.2 : 1

    Avatar {
        reference: row.entry.Avatar
        playerId: row.entry.PlayFabId
        showTeam: row.controller.teamTable
        inactive: row.entry.Inactive
        // The opponents face the caller's side.
        transform: Scale { origin.x: Theme.touch / 2; xScale: row.entry.Ruolo === "Avversario" ? -1 : 1 }
    }

    RowLayout {
        visible: !row.showsButtons
        spacing: Theme.tight

        Label { Layout.fillWidth: true; strong: true; text: row.entry.Name }
        Icon { objectName: "Pronto"; visible: row.entry.Pronto; name: "check_circle"; color: Theme.gain }
        RoleMark { role: row.entry.Ruolo }
        Label {
            Layout.preferredWidth: 60
            horizontalAlignment: Text.AlignRight
            size: Theme.largeSize
            strong: true
            text: row.entry.PuntiPresi
        }
    }

    Row {
        Layout.fillWidth: true
        visible: row.showsButtons
        spacing: Theme.tight

        IconButton {
            objectName: "OnClickAddFriend"
            enabled: row.entry.AddAmico
            iconName: "person_add"
            onClicked: row.controller.OnClickAddFriend(row.entry.Seat)
        }
        IconButton {
            objectName: "OnClickBLackList"
            iconName: "block"
            onClicked: row.controller.OnClickBLackList(row.entry.Seat)
        }
        IconButton {
            objectName: "OnClickSegnala"
            iconName: "flag"
            onClicked: row.controller.OnClickSegnala(row.entry.Seat)
        }
        IconButton {
            objectName: "OnClickSegnala91"
            visible: row.controller.segnala91
            iconName: "gavel"
            onClicked: row.controller.OnClickSegnala91(row.entry.Seat)
        }
        IconButton {
            objectName: "OnClickKickPlayer"
            visible: row.entry.Kickable
            iconName: "person_remove"
            tint: Theme.wine
            onClicked: row.controller.OnClickKickPlayer(row.entry.Seat)
        }
    }

    Item {
        implicitWidth: Theme.touch
        implicitHeight: Theme.touch

        IconButton {
            objectName: "OnClickMenu"
            visible: !row.entry.Mine
            iconName: row.showsButtons ? "close" : "more_vert"
            onClicked: row.showsButtons = !row.showsButtons
        }
    }
}
