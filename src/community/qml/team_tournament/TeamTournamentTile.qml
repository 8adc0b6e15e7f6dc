import QtQuick
import Zarn.Community
import Zarn.Shell

MenuTile {
    required property TorneoTeamButton controller

    objectName: "OnClickTorneoTeam"
    enabled: controller.interactable
    locked: !controller.interactable
    lockName: "BloccatoIcon"
    art: "mode_TorneoTeam"
    text: "Torneo Team"
    tint: Theme.plum
    onClicked: controller.OnClickTorneoTeam()
}
