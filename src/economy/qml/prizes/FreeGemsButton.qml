import QtQuick
import Zarn.Platform
import Zarn.Shell
import Zarn.Economy

MenuButton {
    required property FreeGemmeButton controller

    objectName: "FreeGemmeButton"
    art: "gem"
    badgeText: Ui.Number(controller.amount)
    text: "Gemme gratis"
    onClicked: controller.OnClick()
}
