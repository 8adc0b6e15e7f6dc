import QtQuick
import Zarn.Platform
import Zarn.Shell
import Zarn.Economy

MenuTile {
    id: tile

    required property SolitarioButton controller

    objectName: "SolitarioButton"
    art: "tile_solitario"
    enabled: controller.abilitato
    subtitle: Ui.Number(controller.vincitaGemme) + " gemme"
    text: "Solitario"
    tint: Theme.amber
    onClicked: controller.OnCklick()

    Icon {
        objectName: "LockImage"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.tight
        visible: !tile.controller.abilitato
        name: "lock"
    }
}
