import QtQuick
import Zarn.Community
import Zarn.Shell

MenuTile {
    required property TorbneoButtonManager controller

    objectName: "OnClickTorneo"
    art: "tile_torneo"
    text: "Torneo"
    tint: Theme.amber
    onClicked: controller.OnClickTorneo()
}
