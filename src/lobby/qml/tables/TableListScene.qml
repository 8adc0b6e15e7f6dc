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

    ModeTabs { controller: scene.controller }

    IconButton {
        objectName: "OnClikInfo"
        enabled: scene.controller.modalita !== "Null"
        iconName: "info_outline"
        onClicked: scene.controller.OnClikInfo()
    }

    CreateTableButton { controller: scene.controller }
}
