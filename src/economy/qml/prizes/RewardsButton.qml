import QtQuick
import Zarn.Shell
import Zarn.Economy

MenuButton {
    required property RicompenseButtonManager controller

    objectName: "RicompenseButton"
    art: "gift"
    count: controller.count
    text: "Premi"
    onClicked: controller.OnClick()
}
