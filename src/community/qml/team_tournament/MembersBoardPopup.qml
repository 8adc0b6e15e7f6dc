import QtQuick
import Zarn.Community
import Zarn.Shell

PopupFrame {
    id: popup

    required property ClassificaPlayerMyTeamManger controller

    screen: controller
    title: controller.teamName + " · punti della settimana"
    iconName: "groups"
    panelWidth: 1100
    panelHeight: 540

    BoardView { board: popup.controller.board; emptyText: "La classifica del team non è disponibile." }
}
