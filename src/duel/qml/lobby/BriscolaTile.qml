import QtQuick
import Zarn.Duel
import Zarn.Shell

MenuTile {
    id: tile

    required property BriscolaMainButton controller

    objectName: "BriscolaMainButton"
    art: "tile_briscola"
    text: "Briscola"
    subtitle: "La sfida a due"
    tint: Theme.sea
    onClicked: controller.OnClick()

    WaitCursor { anchors.fill: parent; visible: tile.controller.busy; radius: Theme.radius }
}
