pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Community
import Zarn.Shell

PopupFrame {
    id: popup

    required property AmiciOnLineManager controller

    screen: controller
    title: "Amici online"
    iconName: "group"
    panelWidth: 900
    panelHeight: 600

    ListPane {
        Layout.fillWidth: true
        Layout.fillHeight: true
        emptyIcon: "bedtime"
        emptyText: "Nessun amico è online in questo momento."
        model: popup.controller.listaAmici

        delegate: PlayerLine {
            id: line

            required property var entry

            objectName: "friendOnline"
            reference: entry.AvatarUrl
            playerId: entry.PlayFabId
            name: entry.DisplayName
            note: entry.InfoTavolo ? "Al tavolo " + entry.NomeTavolo : "Online"

            Repeater {
                model: [line.entry.Variante, line.entry.Modalita].filter(member => Names.art(member) !== "")

                RowLayout {
                    id: marker

                    required property string modelData

                    Layout.fillWidth: false

                    Art { name: Names.art(marker.modelData); size: 56 }
                    Label { text: Names.of(marker.modelData) }
                }
            }
            Icon { name: "circle"; size: 20; color: Theme.gain }
        }
    }
}
