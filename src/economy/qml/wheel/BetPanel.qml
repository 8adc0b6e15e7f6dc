import QtQuick
import QtQuick.Layouts
import Zarn.Platform
import Zarn.Shell
import Zarn.Economy

// The bet and the spin button of the fortune wheel.
Panel {
    id: panel

    required property RuotaDellaFortuna ruota

    implicitHeight: column.implicitHeight + 2 * Theme.margin

    ColumnLayout {
        id: column

        anchors.fill: parent
        anchors.margins: Theme.margin
        enabled: !panel.ruota.locked
        spacing: Theme.gap

        Heading { Layout.alignment: Qt.AlignHCenter; text: "Puntata" }
        Amount { Layout.alignment: Qt.AlignHCenter; size: Theme.titleSize - 4; value: panel.ruota.totalBet }

        RowLayout {
            IconButton {
                objectName: "OnCLickLeft"
                enabled: panel.ruota.canLower
                iconName: "remove"
                onClicked: panel.ruota.OnCLickLeft()
            }

            Paragraph { Layout.fillWidth: true; color: Theme.muted; text: "± " + Ui.Number(panel.ruota.stepBet) }

            IconButton {
                objectName: "OnCLickRight"
                enabled: panel.ruota.canRaise
                iconName: "add"
                onClicked: panel.ruota.OnCLickRight()
            }
        }

        SpinButton { objectName: "Spin"; Layout.fillWidth: true; onClicked: panel.ruota.Spin() }

        Paragraph {
            Layout.fillWidth: true
            Layout.preferredHeight: Theme.touch
            color: panel.ruota.lastWin > 0 ? Theme.gain : Theme.muted
            strong: true
            text: panel.ruota.paid ? "Questo giro è già pagato"
                : panel.ruota.lastWin > 0 ? "Hai vinto\n" + Ui.Number(panel.ruota.lastWin) + " chips!"
                : panel.ruota.lastWin === 0 ? "Niente stavolta.\nRiprova!"
                : panel.ruota.locked ? "Buona fortuna!" : "Vinci fino a 100 volte la puntata"
        }
    }
}
