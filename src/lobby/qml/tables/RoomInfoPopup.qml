pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Lobby
import Zarn.Shell

PopupFrame {
    id: popup

    required property SelectRoomManager controller

    screen: controller
    title: "Chi è al tavolo"
    iconName: "groups"
    panelWidth: 760
    panelHeight: 600

    ListPane {
        Layout.fillWidth: true
        Layout.fillHeight: true
        emptyIcon: "person_off"
        emptyText: "Nessun giocatore da mostrare."
        loading: popup.controller.busy
        model: popup.controller.players

        delegate: ListRow {
            id: row

            required property int index
            required property var entry

            Avatar { reference: row.entry.AVATAR_URL; playerId: row.entry.PLAYFABID; size: 68 }
            Label { Layout.fillWidth: true; size: Theme.largeSize; text: row.entry.DISPLAYNAME }

            IconButton {
                objectName: "OnClickAggiungiAmico"
                visible: row.entry.AddAmico
                iconName: "person_add"
                onClicked: popup.controller.OnClickAggiungiAmico(row.index)
            }

            IconButton {
                objectName: "OnClickBlackList"
                iconName: "block"
                tint: Theme.wine
                onClicked: popup.controller.OnClickBlackList(row.index)
            }
        }
    }
}
