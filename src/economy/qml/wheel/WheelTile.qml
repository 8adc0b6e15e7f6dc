import QtQuick
import Zarn.Platform
import Zarn.Shell
import Zarn.Economy

MenuTile {
    id: tile

    required property RuotaButton controller

    objectName: "RuotaButton"
    art: "tile_ruota"
    enabled: controller.abilitato
    subtitle: controller.jackpot > 0 ? Ui.Number(controller.jackpot) : ""
    text: "Ruota"
    tint: Theme.plum
    onClicked: controller.OnClick()

    Icon {
        objectName: "LockImage"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.tight
        visible: !tile.controller.abilitato
        name: "lock"
    }
}
