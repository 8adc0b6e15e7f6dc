pragma ComponentBehavior: Bound
import QtQuick
import Zarn.Match

// The forty cards. Each keeps its deck slot for the whole game and flies from place to place.
Item {
    id: cards

    required property var table
    required property TurnManager turn
    property bool trickHidden: false

    Repeater {
        model: cards.table.Cards.length

        TableCard {
            id: card

            required property int index
            readonly property var entry: cards.table.Cards[index]
            readonly property bool inHand: entry.Place === "Hand"

            hidden: cards.trickHidden && entry.Place === "Trick"
            pose: TableLayout.poseOf(entry, cards.table)
            cardId: entry.Id
            faceUp: entry.Id !== 0
            highlighted: entry.Playable || entry.Winning
            dimmed: inHand && cards.turn.playing && !entry.Playable

            CardPressArea {
                anchors.fill: parent
                playable: card.entry.Playable
                onClicked: cards.turn.OnClickCard(card.index)
            }

            // Beside the index in the top corner, which stays readable where the hand overlaps.
            TrumpMark { x: card.width * 0.3; y: -12; shown: card.entry.Briscola }

            CrashMark { anchors.right: parent.right; order: card.entry.Ammazzata }
        }
    }
}
