import QtQuick
import Zarn.Community
import Zarn.Shell

MenuTile {
    id: tile

    required property TorneoTeamButton controller

    objectName: "OnClickTorneoTeam"
    enabled: controller.interactable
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
