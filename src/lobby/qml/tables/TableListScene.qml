pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Lobby
import Zarn.Platform
import Zarn.Shell

TableListFrame {
    id: scene

    required property ListaTavoliManager controller

    // A table is what the player has come for: the waiting room's views, with its chat, and the table's are compiled
    // while he chooses one, the waiting room's first since it comes first.
    Component.onCompleted: {
        Ui.LoadAhead(Navigator.ViewsOf("Salotto"))
        Ui.LoadAhead(Navigator.ViewsOf("Chat"))
        Ui.LoadAhead(Navigator.ViewsOf("Game"))
    }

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
