import QtQuick
import Zarn.Shell
import Zarn.Economy

MenuButton {
    required property MainShopButton controller

    objectName: "MainShopButton"
    art: "tile_shop"
    badgeText: controller.promo ? "PROMO" : ""
    text: "Negozio"
    onClicked: controller.OnClick()
}
