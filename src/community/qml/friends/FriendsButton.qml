import QtQuick
import Zarn.Shell

MenuButton {
    required property SceneButton controller

    objectName: "OnClickAmici"
    iconName: "group"
    text: "Amici"
    onClicked: controller.Enter("Amici")
}
