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

    Icon { anchors.centerIn: parent; name: "lock"; size: Theme.touch; visible: !tile.controller.abilitato }
}
