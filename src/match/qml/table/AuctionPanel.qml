pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Match
import Zarn.Shell

TimedPanel {
    id: panel

    required property TurnManager turn

    width: 560
    visible: turn.bidding
    countdown: turn.timer
    title: turn.pezzente ? "Non hai punti in mano" : "Tocca a te: chiami o passi?"

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        visible: !panel.turn.pezzente
        spacing: Theme.gap

        IconButton {
            objectName: "UIButtonDecrementa"
            autoRepeat: true
            enabled: panel.turn.mayLower
            iconName: "remove"
            onClicked: panel.turn.UIButtonDecrementa()
        }

        Label {
            objectName: "valoreChiamata"
            Layout.preferredWidth: 290
            Layout.preferredHeight: Theme.touch
            color: Theme.goldLight
            horizontalAlignment: Text.AlignHCenter
            size: text.length > 3 ? Theme.titleSize : Theme.heroSize
            strong: true
            text: panel.turn.valoreChiamata
        }

        IconButton {
            objectName: "UIButtonIncrementa"
            autoRepeat: true
            enabled: panel.turn.mayRaise
            iconName: "add"
            onClicked: panel.turn.UIButtonIncrementa()
        }
    }

    RowLayout {
        visible: !panel.turn.pezzente && quick.count > 0
        spacing: Theme.tight

        Repeater {
            id: quick

            model: panel.turn.puntiRapidi

            Chip {
                required property int modelData

                objectName: "UIButtonPunti"
                Layout.fillWidth: true
                horizontalPadding: 0
                selected: text === panel.turn.valoreChiamata
                text: modelData
                onClicked: panel.turn.UIButtonPunti(modelData)
            }
        }
    }

    RowLayout {
        spacing: Theme.gap

        GameButton {
            objectName: "OnClickPassa"
            Layout.fillWidth: true
            kind: GameButton.Secondary
            text: "PASSO"
            onClicked: panel.turn.OnClickPassa()
        }

        GameButton {
            objectName: panel.turn.pezzente ? "OnClickPezzente" : "UIButtonChiama"
            Layout.fillWidth: true
            text: panel.turn.pezzente ? "PEZZENTE" : "CHIAMO"
            onClicked: panel.turn.pezzente ? panel.turn.OnClickPezzente() : panel.turn.UIButtonChiama()
        }
    }
}
