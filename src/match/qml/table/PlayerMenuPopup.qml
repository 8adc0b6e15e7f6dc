pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Match
import Zarn.Shell

// The player's own menu at the table: what he can add to his balances without leaving the game.
PopupFrame {
    id: popup

    required property MenuPLayerManager controller

    screen: controller
    title: "Menu"
    iconName: "menu"
    panelWidth: 1000

    ListPane {
        id: list

        Layout.fillWidth: true
        Layout.preferredHeight: 260
        emptyText: "Nessuna voce disponibile."
        emptyIcon: "menu"
        model: popup.controller.buttons
        orientation: ListView.Horizontal
        spacing: Theme.gap

        delegate: Pressable {
            id: button

            required property var entry
            required property int index

            objectName: "OnClickButton"
            width: (list.width - 3 * list.spacing) / (list.count > 4 ? 4.4 : 4)
            height: list.height - Theme.tight
            enabled: entry.Disponibile
            onClicked: popup.controller.OnClickButton(index)

            background: Panel {
                tint: Qt.lighter(button.entry.Art === "gem" ? Theme.sea : Theme.feltLight, button.hovered ? 1.15 : 1)
                border.color: button.hovered ? Theme.gold : Theme.edge
                opacity: button.enabled ? 1 : 0.5
            }

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Theme.gap
                spacing: Theme.tight

                Icon {
                    Layout.alignment: Qt.AlignHCenter
                    name: button.entry.IconName
                    size: 64
                    color: Theme.goldLight
                }

                Label {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    strong: true
                    text: button.entry.Label
                }

                Amount {
                    Layout.alignment: Qt.AlignHCenter
                    visible: button.entry.Quantita > 0
                    art: button.entry.Art
                    size: Theme.largeSize
                    value: button.entry.Quantita
                }

                Item { Layout.fillHeight: true }

                // The price on a gold plate; gems are bought at the shop's own prices.
                Panel {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48
                    tint: Theme.gold

                    Amount {
                        anchors.centerIn: parent
                        visible: button.entry.Gemme > 0
                        art: "gem"
                        color: Theme.ink
                        value: button.entry.Gemme
                    }

                    Label {
                        anchors.centerIn: parent
                        visible: button.entry.Gemme === 0
                        color: Theme.ink
                        strong: true
                        text: button.entry.Disponibile ? "NEGOZIO" : "NON DISPONIBILE"
                    }
                }
            }
        }
    }

    RowLayout {
        spacing: Theme.gap

        Balances { showsAdd: false }
        Item { Layout.fillWidth: true }

        GameButton {
            objectName: "OnClickCloseButton"
            kind: GameButton.Secondary
            iconName: "close"
            text: "CHIUDI"
            onClicked: popup.controller.OnClickCloseButton()
        }
    }
}
