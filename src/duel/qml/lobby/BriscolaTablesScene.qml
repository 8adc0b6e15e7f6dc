pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Duel
import Zarn.Lobby
import Zarn.Shell

TableListFrame {
    id: scene

    required property BriscolaTavoliManager controller

    list: controller
    title: "Briscola"
    art: Names.art("Briscola")
    actions: RowLayout { WidgetSlot { screen: scene.controller; slot: "Tavoli/Actions" } }
    row: BriscolaTableRow { controller: scene.controller }

    ModeTabs { controller: scene.controller }
    CreateTableButton { controller: scene.controller }
}
