import QtQuick
import Zarn.Shell
import Zarn.Economy

Item {
    id: popup

    required property WinBanner controller

    CoinBurst { anchors.fill: parent; art: amount.art }
    FloatChip { id: amount; art: popup.controller.gems ? "gem" : "chip" }

    Component.onCompleted: amount.show(controller.amount)
}
