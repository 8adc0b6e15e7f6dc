pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Shell
import Zarn.Economy

Item {
    id: popup

    required property PremioGiornalieroManager controller
    readonly property bool spinning: controller.phase === PremioGiornalieroManager.Spinning
    readonly property real sideWidth: 300

    Backdrop { anchors.fill: parent }
    Veil { anchors.fill: parent; color: Theme.well }

    HeaderBar {
        Art { name: "gift"; size: Theme.touch }
        Heading { Layout.fillWidth: true; text: "Premio giornaliero" }
        Balances { showsAdd: false }

        IconButton {
            objectName: "OnClickClose"
            enabled: !popup.spinning
            iconName: "close"
            opacity: enabled ? 1 : 0
            onClicked: popup.controller.Back()
        }
    }

    ColumnLayout {
        anchors.verticalCenter: wheel.verticalCenter
        anchors.right: wheel.left
        anchors.rightMargin: Theme.margin
        width: popup.sideWidth
        spacing: Theme.tight

        Repeater {
            model: Math.min(6, popup.controller.spins)

            ListRow {
                id: step

                required property int index
                readonly property bool done: index < popup.controller.totalSpin - (popup.spinning ? 1 : 0)

                Layout.fillWidth: true
                highlighted: !done && index <= popup.controller.totalSpin - (popup.spinning && index > 0 ? 1 : 0)
                opacity: done ? 0.5 : 1

                Icon { color: Theme.gold; name: step.done ? "check" : step.index === 0 ? "redeem" : "smart_display" }
                Label { Layout.fillWidth: true; strong: true; text: step.index === 0 ? "Giro gratis" : "Con un video" }
                Label { color: Theme.goldLight; size: Theme.largeSize; strong: true; text: "×" + (step.index + 1) }
            }
        }
    }

    WheelView {
        id: wheel

        anchors.centerIn: parent
        anchors.verticalCenterOffset: Theme.headerHeight / 2 + Theme.tight
        width: 588
        height: width
        art: "wheel_daily"
        celebrating: popup.spinning
        wheel: popup.controller.wheel

        Repeater {
            model: popup.controller.settori

            Sector {
                id: sector

                required property var entry

                sectors: popup.controller.wheel.sectors

                GradientText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 66
                    width: 132
                    height: 92
                    corners: sector.entry.Colore
                    font { family: Theme.bodyFont; pixelSize: 36; weight: Font.ExtraBold }
                    text: sector.entry.Text
                }

                Art {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 158
                    name: sector.entry.IdPremio === 0 ? "gem" : "chip"
                    size: 56
                }
            }
        }
    }

    ColumnLayout {
        anchors.verticalCenter: wheel.verticalCenter
        anchors.left: wheel.right
        anchors.leftMargin: Theme.margin
        width: popup.sideWidth
        spacing: Theme.margin

        Paragraph {
            Layout.fillWidth: true
            size: Theme.largeSize
            strong: true
            text: "Ogni giro vince,\ne vale più\ndel precedente!"
        }

        SpinButton {
            objectName: "OnClickSpin"
            Layout.fillWidth: true
            enabled: popup.controller.phase === PremioGiornalieroManager.Ready
            onClicked: popup.controller.OnClickSpin()
        }

        GameButton {
            objectName: "OnClickRichiediAnnuncio"
            Layout.fillWidth: true
            visible: popup.controller.phase === PremioGiornalieroManager.VideoOffered
            iconName: "smart_display"
            text: "UN ALTRO GIRO"
            onClicked: popup.controller.OnClickRichiediAnnuncio()
        }
    }

    WaitCursor { anchors.fill: parent; anchors.topMargin: Theme.headerHeight; visible: popup.controller.busy }
}
