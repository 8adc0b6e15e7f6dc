pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Lobby
import Zarn.Shell

TableListFrame {
    id: scene

    required property TavoliPubbliciManager controller

    list: controller
    title: "Tavoli pubblici"

    Repeater {
        model: scene.controller.variants

        CountTab {
            required property int index
            required property var entry

            member: entry.Variante
            free: entry.Liberi
            total: entry.Count
            selected: index === scene.controller.itemIndex
            onClicked: scene.controller.OnClickItem(index)
        }
    }

    GameButton {
        objectName: "OnAddTavoloButton"
        Layout.preferredHeight: 76
        iconName: "add"
        text: "CREA TAVOLO"
        onClicked: scene.controller.OnAddTavoloButton()
    }
}
