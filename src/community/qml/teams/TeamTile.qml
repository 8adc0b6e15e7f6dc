import QtQuick
import Zarn.Community
import Zarn.Shell

MenuTile {
    required property TeamMenuButton controller

    objectName: "OnClickTeam"
    enabled: controller.interactable
    art: "tile_team"
    count: controller.count
    text: "Team"
    tint: Theme.amber
    onClicked: controller.OnClickTeam()
}
