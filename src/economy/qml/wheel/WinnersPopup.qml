import QtQuick
import QtQuick.Layouts
import Zarn.Shell
import Zarn.Economy

PopupFrame {
    id: popup

    required property VincitoriRuotaManager controller

    screen: controller
    title: "Ultimi vincitori"
    iconName: "emoji_events"
    panelHeight: 640

    ListPane {
        Layout.fillWidth: true
        Layout.fillHeight: true
        emptyIcon: "emoji_events"
        emptyText: "Ancora nessuna grande vincita.\nLa prima potrebbe essere la tua!"
        loading: popup.controller.busy
        model: popup.controller.winners

        delegate: ListRow {
            id: row

            required property var entry

            Art { name: "trophy"; size: 52 }
            Label { Layout.fillWidth: true; strong: true; text: row.entry.DISPLAYNAME }
            Amount { color: Theme.goldLight; value: row.entry.CHIPS }
        }
    }
}
