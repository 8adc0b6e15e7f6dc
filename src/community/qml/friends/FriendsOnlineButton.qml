import QtQuick
import Zarn.Community
import Zarn.Shell

IconButton {
    required property AmiciOnLineButton controller

    objectName: "OnClickAmiciOnLine"
    iconName: "group"
    onClicked: controller.OnClickAmiciOnLine()
}
