import QtQuick
import Zarn.Shell
import Zarn.Economy

Item {
    id: popup

    required property WinBanner controller

    CoinBurst { anchors.fill: parent; count: 48; waves: 7 }

    Panel {
        id: banner

        anchors.centerIn: parent
        width: 580
        height: 470
        border.color: Theme.gold
        border.width: 4
        radius: 2 * Theme.radius
        tint: Theme.plum

        Art { anchors.horizontalCenter: parent.horizontalCenter; y: -Theme.tight; name: "jackpot"; size: 400 }

        Amount {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.margin
            color: Theme.goldLight
            size: Theme.heroSize
            value: popup.controller.amount
        }

        NumberAnimation on scale { from: 0; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
    }

    NumberAnimation {
        target: banner
        property: "scale"
        to: 0
        duration: Theme.slow
        easing.type: Easing.InBack
        running: !popup.controller.open
    }
}
