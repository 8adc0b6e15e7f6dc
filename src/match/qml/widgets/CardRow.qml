pragma ComponentBehavior: Bound
import QtQuick
import Zarn.Shell

// Cards to look at, given by their ids.
Row {
    id: row

    property var cards: []
    property real cardHeight: 160

    spacing: 6

    Repeater {
        model: row.cards

        CardView {
            required property int modelData

            height: row.cardHeight
            cardId: modelData
        }
    }
}
