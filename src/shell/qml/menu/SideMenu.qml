import QtQuick
import QtQuick.Layouts
import Zarn.Core
import Zarn.Shell

// The main menu's drawer.
Item {
    id: menu

    required property MainMenuManager controller
    // It slides in also when it is made by its opening.
    property real shown: 0

    visible: shown > 0
    Component.onCompleted: shown = Qt.binding(() => controller.menuPanel ? 1 : 0)

    Behavior on shown { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic } }

    Veil { anchors.fill: parent; opacity: menu.shown; onClicked: menu.controller.OnClickOutSidePanelMenu() }

    Panel {
        x: menu.width - width * menu.shown
        width: 720
        height: menu.height
        radius: 0

        MouseArea { anchors.fill: parent }

        GridLayout {
            x: Theme.margin
            y: Theme.gap
            width: parent.width - 2 * x
            columns: 2
            columnSpacing: Theme.tight
            rowSpacing: Theme.tight

            RowLayout {
                Layout.columnSpan: 2
                Layout.bottomMargin: Theme.tight

                Heading { Layout.fillWidth: true; text: "Menu" }
                IconButton {
                    objectName: "OnClickOutSidePanelMenu"
                    iconName: "close"
                    onClicked: menu.controller.OnClickOutSidePanelMenu()
                }
            }

            MenuEntry {
                objectName: "OnClickImpostazioni"
                iconName: "settings"
                text: "Impostazioni"
                onClicked: menu.controller.OnClickImpostazioni()
            }
            MenuEntry {
                objectName: "OnClickStatistiche"
                iconName: "bar_chart"
                text: "Statistiche"
                onClicked: menu.controller.OnClickStatistiche()
            }
            MenuEntry {
                objectName: "OnClickLinkAccount"
                visible: !Session.premium
                iconName: "verified"
                text: "Account Premium"
                onClicked: menu.controller.OnClickLinkAccount()
            }
            MenuEntry {
                objectName: "OnClickPersonalizzaAvatar"
                iconName: "add_a_photo"
                text: "Avatar personale"
                onClicked: menu.controller.OnClickPersonalizzaAvatar()
            }
            MenuEntry {
                objectName: "OnClickCercaUtente"
                iconName: "person_search"
                text: "Cerca utente"
                onClicked: menu.controller.OnClickCercaUtente()
            }
            MenuEntry {
                objectName: "OnClickAlbo"
                iconName: "history_edu"
                text: "Albo d'oro"
                onClicked: menu.controller.OnClickAlbo()
            }
            MenuEntry {
                objectName: "OnClickBriscola"
                iconName: "style"
                text: "Tavoli a due"
                onClicked: menu.controller.OnClickBriscola()
            }
            WidgetSlot { screen: menu.controller; slot: "Menu/Side"; fillWidth: true }
            MenuEntry {
                objectName: "OnClickRecuperaAccount"
                iconName: "restore"
                text: "Recupera account"
                onClicked: menu.controller.OnClickRecuperaAccount()
            }
            MenuEntry {
                objectName: "OnClickFaq"
                iconName: "help_outline"
                text: "Domande frequenti"
                onClicked: menu.controller.OnClickFaq()
            }
            MenuEntry {
                objectName: "OnClickLegenda"
                iconName: "menu_book"
                text: "Legenda"
                onClicked: menu.controller.OnClickLegenda()
            }
            MenuEntry {
                objectName: "OnClickInfo"
                iconName: "info_outline"
                text: "Informazioni"
                onClicked: menu.controller.OnClickInfo()
            }
            MenuEntry {
                objectName: "OnClickFacebook"
                iconName: "thumb_up"
                text: "Seguici"
                onClicked: menu.controller.OnClickFacebook()
            }
            MenuEntry {
                objectName: "OnClickAssistenza"
                visible: menu.controller.assistenzaOffered
                iconName: "support_agent"
                text: "Assistenza"
                onClicked: menu.controller.OnClickAssistenza()
            }
            MenuEntry {
                objectName: "OnCLickEsci"
                iconName: "logout"
                text: "Esci"
                onClicked: menu.controller.OnCLickEsci()
            }
        }
    }
}
