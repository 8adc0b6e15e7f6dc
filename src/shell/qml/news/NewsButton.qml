import QtQuick
import Zarn.Shell

MenuButton {
    required property NewsManager controller

    objectName: "News"
    count: controller.daLeggere
    iconName: "campaign"
    text: "News"
    onClicked: controller.OnClick()
}
