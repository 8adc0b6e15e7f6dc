import QtQuick
import QtQuick.Layouts
import Zarn.Match
import Zarn.Shell

TimedPanel {
    id: panel

    required property ChiamaCompagno chooser

    width: 372
    visible: chooser.open
    countdown: chooser.timer
    title: "Chiama una carta"

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        IconButton {
            objectName: "Prior"
            visible: !panel.chooser.locked
            autoRepeat: true
            enabled: panel.chooser.indexCard > 1
            iconName: "chevron_left"
            onClicked: panel.chooser.Prior()
        }

        CardButton {
            objectName: "OnClickCard"
            implicitHeight: 200
            enabled: !panel.chooser.locked
            cardId: panel.chooser.indexCard
            selected: panel.chooser.locked
            onClicked: panel.chooser.OnClickCard()
        }

        IconButton {
            objectName: "Next"
            visible: !panel.chooser.locked
            autoRepeat: true
            enabled: panel.chooser.indexCard < panel.chooser.lastCard
            iconName: "chevron_right"
            onClicked: panel.chooser.Next()
        }
    }

    Paragraph {
        Layout.fillWidth: true
        Layout.preferredHeight: Theme.touch
        visible: !panel.chooser.locked
        color: Theme.muted
        text: "Tocca la carta: chi la tiene sarà il tuo compagno."
    }

    RowLayout {
        visible: panel.chooser.locked
        spacing: Theme.tight

        GameButton {
            objectName: "OnClickAnnulla"
            Layout.fillWidth: true
            horizontalPadding: Theme.tight
            kind: GameButton.Secondary
            text: "ANNULLA"
            onClicked: panel.chooser.OnClickAnnulla()
        }

        GameButton {
            objectName: "OnClickConferma"
            Layout.fillWidth: true
            horizontalPadding: Theme.tight
            text: "CONFERMA"
            onClicked: panel.chooser.OnClickConferma()
        }
    }
}
