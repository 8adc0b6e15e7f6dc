import QtQuick
import QtQuick.Layouts
import Zarn.Core
import Zarn.Shell

Item {
    id: scene

    required property MainMenuManager controller

    Backdrop { anchors.fill: parent }

    HeaderBar {
        Pressable {
            objectName: "OnCLickAvatar"
            onClicked: scene.controller.OnCLickAvatar()

            contentItem: RowLayout {
                spacing: Theme.gap

                MyAvatar { size: 76 }
                Label { objectName: "displayName"; size: Theme.largeSize; strong: true; text: Session.displayName }
            }
        }

        Item { Layout.fillWidth: true }
        Balances {}
        IconButton { objectName: "OnClickMenu"; iconName: "menu"; onClicked: scene.controller.OnClickMenu() }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: Theme.headerHeight
        spacing: 0

        RowLayout {
            Layout.margins: Theme.gap
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            spacing: Theme.gap

            MenuTile {
                objectName: "OnClickChips"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 370
                art: "tile_cinque"
                text: "Briscola in 5"
                subtitle: "Giro Morto · Monte\nClassica · Chiama Due"
                tint: Theme.wine
                onClicked: scene.controller.OnClickChips()
            }

            ColumnLayout {
                Layout.preferredWidth: 420
                spacing: Theme.gap

                WidgetSlot { screen: scene.controller; slot: "Menu/Briscola"; fillWidth: true; fillHeight: true }
                WidgetSlot { screen: scene.controller; slot: "Menu/Carousel"; fillWidth: true; fillHeight: true }
            }

            GridLayout {
                Layout.preferredWidth: 410
                columns: 2
                columnSpacing: Theme.gap
                rowSpacing: Theme.gap

                WidgetSlot { screen: scene.controller; slot: "Menu/Tiles"; fillWidth: true; fillHeight: true }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: Theme.headerHeight
            color: Theme.scrim

            Rectangle { width: parent.width; height: 1; color: Theme.edge }

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.margin

                WidgetSlot { screen: scene.controller; slot: "Menu/Toolbar"; fillWidth: true }

                MenuButton {
                    objectName: "OnClickClassifica"
                    Layout.fillWidth: true
                    art: "medal_gold"
                    text: "Medagliere"
                    onClicked: scene.controller.OnClickClassifica()
                }
            }
        }

        WidgetSlot { screen: scene.controller; slot: "Menu/Banner"; fillWidth: true }
    }

    // The drawer is made the first time that it opens, and kept: made with the menu, it slowed the menu's arrival.
    PanelLoader {
        anchors.fill: parent
        wanted: scene.controller.menuPanel
        panel: Qt.resolvedUrl("SideMenu.qml")
        settings: ({ controller: scene.controller })
    }
}
