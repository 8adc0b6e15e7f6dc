import QtQuick
import Zarn.Community
import Zarn.Shell

MenuTile {
    id: tile

    required property TorneoTeamButton controller

    objectName: "OnClickTorneoTeam"
    // A locked tile still answers a tap, with the reason.
    opacity: controller.interactable ? 1 : 0.45
    art: "mode_TorneoTeam"
    text: "Torneo Team"
    tint: Theme.plum
    onClicked: controller.OnClickTorneoTeam()

    Icon {
        objectName: "BloccatoIcon"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.tight
        visible: !tile.controller.interactable
        name: "lock"
    }
}
