import QtQuick
import Zarn.Community
import Zarn.Shell

PopupFrame {
    id: popup

    required property ClassificaTorneoManager controller

    screen: controller
    title: "Classifica torneo " + Names.of(controller.variante)
    iconName: "emoji_events"
    panelWidth: 1232
    panelHeight: 760

    TabStrip {
        objectName: "OnClickTab"
        captions: ["Giorno", "Settimana", "Mese", "Stagione"]
        itemIndex: popup.controller.tabIndex
        onChosen: index => popup.controller.OnClickTab(index)
    }

    BoardView { board: popup.controller.board }
}
