import QtQuick
import Zarn.Shell
import Zarn.Economy

MenuButton {
    id: button

    required property ObbiettiviCountManager controller

    objectName: "ObbiettiviButton"
    art: "trophy"
    text: "Obiettivi " + controller.countRaggiunti + "/" + controller.total
    onClicked: controller.OnClick()

    ProgressBar {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 96
        height: 6
        fraction: button.controller.countRaggiunti / Math.max(1, button.controller.total)
    }
}
