pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Lobby
import Zarn.Shell

TableListFrame {
    id: scene

    required property ListaTavoliManager controller

    list: controller
    title: Names.of(controller.variante)
    art: Names.art(controller.variante)
    actions: RowLayout {
        WidgetSlot { screen: scene.controller; slot: "Tavoli/Actions" }
        IconButton {
            objectName: "OnClickModalita"
            iconName: "view_carousel"
            onClicked: scene.controller.OnClickModalita()
        }
    }

    Repeater {
        model: scene.controller.tabs

        CountTab {
            required property var entry

            member: entry.Modalita
            free: entry.TavoliLiberi
            total: entry.TavoliCount
            premium: entry.Premium
            selected: member === scene.controller.modalita
            onClicked: scene.controller.OnClickTab(member)
        }
    }

    IconButton {
        objectName: "OnClikInfo"
        enabled: scene.controller.modalita !== "Null"
        iconName: "info_outline"
        onClicked: scene.controller.OnClikInfo()
    }

    GameButton {
        objectName: "OnClickCreaTavolo"
        Layout.preferredHeight: 76
        enabled: scene.controller.modalita !== "Null"
        iconName: "add"
        text: "CREA TAVOLO"
        onClicked: scene.controller.OnClickCreaTavolo()
    }
}
