import QtQuick
import Zarn.Platform
import Zarn.Shell
import Zarn.Economy

MenuTile {
    required property SolitarioButton controller

    objectName: "SolitarioButton"
    art: "tile_solitario"
    enabled: controller.abilitato
    locked: !controller.abilitato
    subtitle: Ui.Number(controller.vincitaGemme) + " gemme"
    text: "Solitario"
    tint: Theme.amber
    onClicked: controller.OnCklick()
}
