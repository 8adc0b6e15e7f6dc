import QtQuick
import Zarn.Community
import Zarn.Shell

MenuButton {
    required property RichiesteAmiciziaButton controller

    objectName: "Social"
    count: controller.count
    iconName: "person_add"
    text: "Social"
    onClicked: controller.OnClick()
}
