pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Match
import Zarn.Shell

PopupFrame {
    id: popup

    required property DettaglioCarteMannager controller
    readonly property var monte: Array.from(controller.carteMonte)
    readonly property int cardHeight: 98

    screen: controller
    title: "Le carte della partita"
    iconName: "style"
    panelWidth: controller.carteMonte.length > 0 ? 1200 : 1060

    RowLayout {
        spacing: Theme.gap

        ColumnLayout {
            spacing: 4

            Repeater {
                model: popup.controller.rows

                ListRow {
                    id: row

                    required property var modelData

                    Layout.fillWidth: true
                    implicitHeight: popup.cardHeight + 8

                    Avatar { reference: row.modelData.Avatar; playerId: row.modelData.PlayFabId }

                    Column {
                        Layout.preferredWidth: 220

                        Label { width: parent.width; strong: true; text: row.modelData.Name }
                        RoleMark { role: row.modelData.Ruolo; size: 36 }
                    }

                    CardRow { cardHeight: popup.cardHeight; cards: row.modelData.Giocate }
                    CardRow { Layout.leftMargin: Theme.gap; cardHeight: popup.cardHeight; cards: row.modelData.InMano }
                    Item { Layout.fillWidth: true }
                }
            }
        }

        Section {
            objectName: "CarteMontePanel"
            Layout.alignment: Qt.AlignTop
            visible: popup.controller.carteMonte.length > 0
            caption: "Monte"

            CardRow { cardHeight: popup.cardHeight; cards: popup.monte.slice(0, 3) }
            CardRow { cardHeight: popup.cardHeight; cards: popup.monte.slice(3) }
        }
    }
}
