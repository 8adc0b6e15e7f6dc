import QtQuick
import Zarn.Community
import Zarn.Shell

MenuTile {
    required property TorneoTeamButton controller

    objectName: "OnClickTorneoTeam"
    // A locked tile still answers a tap, with the reason.
    opacity: controller.interactable ? 1 : 0.45
    locked: !controller.interactable
    lockName: "BloccatoIcon"
    art: "mode_TorneoTeam"
    text: "Torneo Team"
    tint: Theme.plum
    onClicked: controller.OnClickTorneoTeam()
}
