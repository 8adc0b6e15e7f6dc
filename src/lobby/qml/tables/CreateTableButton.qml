import QtQuick
import QtQuick.Layouts
import Zarn.Lobby
import Zarn.Shell

GameButton {
    required property ListaTavoliManager controller

    objectName: "OnClickCreaTavolo"
    Layout.preferredHeight: 76
    enabled: controller.modalita !== "Null"
    iconName: "add"
    text: "CREA TAVOLO"
    onClicked: controller.OnClickCreaTavolo()
}
