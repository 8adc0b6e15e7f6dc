pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Lobby
import Zarn.Platform
import Zarn.Shell

PopupFrame {
    id: popup

    required property UserInfoStatisticheManager controller

    component Cell: Label {
        Layout.preferredWidth: 160
        horizontalAlignment: Text.AlignRight
    }

    screen: controller
    title: "Le tue statistiche"
    iconName: "bar_chart"
    panelWidth: 960

    TabStrip {
        objectName: "OnClickVariante"
        captions: Names.variants.map(name => Names.of(name))
        itemIndex: popup.controller.variante
        onChosen: index => popup.controller.OnClickVariante(index)
    }

    ColumnLayout {
        spacing: Theme.tight

        RowLayout {
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: Theme.gap
            spacing: Theme.gap

            Cell { color: Theme.muted; text: "Partite" }
            Cell { color: Theme.muted; text: "Vittorie" }
            Cell { color: Theme.muted; text: "Percentuale" }
        }

        Repeater {
            model: popup.controller.lines

            ListRow {
                id: row

                required property var entry

                Layout.fillWidth: true
                implicitHeight: Theme.touch
                highlighted: entry.Modalita === "Null"

                Art { name: row.highlighted ? "trophy" : Names.art(row.entry.Modalita) }
                Label { Layout.fillWidth: true; strong: true; text: row.highlighted ? "Totali" : row.entry.Modalita }
                Cell { text: Ui.Number(row.entry.Iniziate) }
                Cell { text: Ui.Number(row.entry.Vittorie) }
                Cell { color: Theme.goldLight; strong: true; text: row.entry.Percentuale + "%" }
            }
        }
    }
}
