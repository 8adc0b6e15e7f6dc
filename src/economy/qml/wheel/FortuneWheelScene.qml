pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Shell
import Zarn.Economy

SceneFrame {
    id: scene

    required property RuotaDellaFortuna controller
    readonly property real sideWidth: 296

    screen: controller
    title: "Ruota della fortuna"
    art: "tile_ruota"

    Panel {
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: wheel.left
        anchors.rightMargin: Theme.gap
        width: scene.sideWidth
        height: bet.height
        tint: Theme.plum

        // The jackpot's own lamps, always lit.
        MarqueeLamps { count: 20 }

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.gap

            Art { Layout.fillWidth: true; Layout.fillHeight: true; name: "jackpot" }

            Amount {
                Layout.alignment: Qt.AlignHCenter
                color: Theme.goldLight
                size: Theme.largeSize + 2
                value: scene.controller.jackpot
                visible: value > 0
            }

            GameButton {
                objectName: "OnCliskShow"
                Layout.fillWidth: true
                iconName: "emoji_events"
                kind: GameButton.Secondary
                text: "VINCITORI"
                onClicked: scene.controller.OnCliskShow()
            }
        }
    }

    WheelView {
        id: wheel

        anchors.centerIn: parent
        anchors.verticalCenterOffset: Theme.tight
        width: Math.min(parent.height, parent.width - 2 * (scene.sideWidth + Theme.gap))
        height: width
        art: "wheel_fortune"
        celebrating: scene.controller.locked && scene.controller.lastWin > 0
        wheel: scene.controller.wheel

        Repeater {
            model: scene.controller.multiples

            FortuneSector { sectors: scene.controller.wheel.sectors }
        }
    }

    BetPanel {
        id: bet

        anchors.verticalCenter: parent.verticalCenter
        anchors.left: wheel.right
        anchors.leftMargin: Theme.gap
        width: scene.sideWidth
        ruota: scene.controller
    }
}
