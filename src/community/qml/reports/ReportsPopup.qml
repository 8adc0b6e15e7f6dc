pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Community
import Zarn.Platform
import Zarn.Shell

PopupFrame {
    id: popup

    required property AbusoChatManager controller

    screen: controller
    title: "Segnalazioni ricevute"
    iconName: "report"
    panelWidth: 1040
    panelHeight: 620

    ListPane {
        Layout.fillWidth: true
        Layout.fillHeight: true
        emptyText: "Nessuna Segnalazione"
        model: popup.controller.listaView

        delegate: ListRow {
            id: row

            required property var entry

            implicitHeight: texts.implicitHeight + 2 * Theme.gap
            highlighted: entry.Active

            Icon {
                name: row.entry.Active ? "lock" : "lock_open"
                size: 40
                color: row.entry.Active ? Theme.loss : Theme.faint
            }
            ColumnLayout {
                id: texts

                spacing: Theme.tight

                Label { Layout.fillWidth: true; wrapMode: Text.Wrap; text: row.entry.Chat }
                Label {
                    Layout.fillWidth: true
                    color: Theme.muted
                    size: Theme.captionSize
                    text: `N. ${row.entry.Id} del ${row.entry.DataSegnalazione} · sblocco il ${row.entry.DataSblocco}`
                }
            }
            GameButton {
                objectName: "OnClickSblocca"
                visible: row.entry.Active
                art: row.entry.Gemme > 0 ? "gem" : ""
                text: (row.entry.Gemme > 0 ? Ui.Number(row.entry.Gemme) + " · " : "") + "SBLOCCA"
                onClicked: popup.controller.OnClickSblocca(row.entry.Id)
            }
        }
    }
}
