import QtQuick
import Zarn.Platform
import Zarn.Shell
import Zarn.Economy

MenuTile {
    required property RuotaButton controller

    objectName: "RuotaButton"
    art: "tile_ruota"
    enabled: controller.abilitato
    locked: !controller.abilitato
    subtitle: controller.jackpot > 0 ? Ui.Number(controller.jackpot) : ""
    text: "Ruota"
    tint: Theme.plum
    onClicked: controller.OnClick()
}
