import QtQuick
import Zarn.Shell

IconButton {
    required property SceneButton controller

    objectName: "OnClickAmici"
    iconName: "group"
    onClicked: controller.Enter("Amici")
}
