import QtQuick
import QtQuick.Layouts
import Zarn.Community
import Zarn.Shell

PopupFrame {
    id: popup

    required property PopUpGiocatoreInfoManager controller

    screen: controller
    title: controller.displayName
    iconName: "person"

    RowLayout {
        spacing: Theme.margin

        Avatar { reference: popup.controller.imageUrl; playerId: popup.controller.playfabId; size: 180 }

        ColumnLayout {
            spacing: Theme.gap

            GameButton {
                objectName: "OnClickRchiediAmicizia"
                Layout.fillWidth: true
                iconName: "person_add"
                text: "RICHIEDI AMICIZIA"
                onClicked: popup.controller.OnClickRchiediAmicizia()
            }
            GameButton {
                objectName: "OnClickBloccaGiocatore"
                Layout.fillWidth: true
                kind: GameButton.Danger
                iconName: "block"
                text: "BLOCCA GIOCATORE"
                onClicked: popup.controller.OnClickBloccaGiocatore()
            }
        }
    }
}
