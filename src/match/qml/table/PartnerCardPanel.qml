import QtQuick
import QtQuick.Layouts
import Zarn.Match
import Zarn.Shell

// In Giro Morto the panel stands over the middle of the table, so it shows the first trick itself, beside the card.
TimedPanel {
    id: panel

    required property ChiamaCompagno chooser
    readonly property bool showsTrick: chooser.primaMano.length > 0

    width: showsTrick ? implicitWidth : 372
    visible: chooser.open
    countdown: chooser.timer
    title: "Chiama una carta"

    GridLayout {
        Layout.alignment: Qt.AlignHCenter
        columns: panel.showsTrick ? 2 : 1
        columnSpacing: Theme.margin
        rowSpacing: Theme.tight

        Label {
            Layout.row: 0
            Layout.column: 0
            visible: panel.showsTrick
            color: Theme.muted
            size: Theme.captionSize
            text: "Prima mano"
        }

        CardRow {
            id: trick

            Layout.row: 1
            Layout.column: 0
            visible: panel.showsTrick
            cardHeight: 112
            cards: panel.chooser.primaMano
        }

        ColumnLayout {
            Layout.row: panel.showsTrick ? 2 : 1
            Layout.column: 0
            Layout.fillWidth: true
            Layout.preferredWidth: panel.showsTrick ? trick.implicitWidth : -1
            Layout.alignment: Qt.AlignBottom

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

        RowLayout {
            Layout.row: 0
            Layout.column: panel.showsTrick ? 1 : 0
            Layout.rowSpan: panel.showsTrick ? 3 : 1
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
                dimmed: panel.chooser.barred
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
    }
}
