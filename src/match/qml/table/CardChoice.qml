pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Shell

// A row of cards, given by their ids, of which one can be marked. Its buttons are named after `handler`.
Row {
    id: choice

    property string handler
    property var cards: []
    property int marked: -1
    // The indices of cards that are shown faded, as choices that will be refused.
    property var dimmed: []
    property real cardHeight: 160

    signal chosen(int index)

    Layout.alignment: Qt.AlignHCenter
    Layout.topMargin: Theme.tight
    spacing: Theme.tight + 4

    Repeater {
        model: choice.cards.length

        CardButton {
            required property int index

            objectName: choice.handler
            height: choice.cardHeight
            cardId: choice.cards[index] ?? 0
            selected: index === choice.marked
            dimmed: choice.dimmed.includes(index)
            onClicked: choice.chosen(index)
        }
    }
}
