import QtQuick
import Zarn.Shell

MenuTile {
    required property SceneButton controller

    objectName: "ModalitaChips"
    art: "tile_pubblici"
    text: "Tavoli pubblici"
    tint: Theme.sea
    onClicked: controller.Enter("ModalitaChips")
}
