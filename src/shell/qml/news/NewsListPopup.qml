pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Shell

PopupFrame {
    id: popup

    required property PopUpNewManager controller

    screen: controller
    title: "News"
    iconName: "campaign"
    panelWidth: 900
    panelHeight: 580

    ListPane {
        Layout.fillWidth: true
        Layout.fillHeight: true
        emptyIcon: "campaign"
        emptyText: "Per ora non ci sono novità."
        model: popup.controller.news

        delegate: Pressable {
            id: row

            required property var entry

            objectName: "NewsItem"
            width: ListView.view.width
            onClicked: popup.controller.OnClick(entry.NewsId)

            contentItem: ListRow {
                highlighted: !row.entry.Letta

                Icon { name: row.entry.Letta ? "drafts" : "mail"; color: row.entry.Letta ? Theme.faint : Theme.gold }
                Label { objectName: "Titolo"; Layout.fillWidth: true; strong: !row.entry.Letta; text: row.entry.Titolo }
                Label { color: Theme.muted; text: row.entry.DataText }
                Icon { name: "chevron_right"; color: Theme.muted }
            }
        }
    }
}
