pragma ComponentBehavior: Bound
import QtQuick
import Zarn.Match
import Zarn.Shell

// The forty cards. Each keeps its deck slot for the whole game and flies from place to place.
Item {
    id: cards

    required property var table
    required property TurnManager turn
    property bool trickHidden: false

    // Most of the forty cards never show a press area, a trump star or a crash burst, and making them for every card
    // slowed the table's arrival: each is made from one of these the first time that its card shows it, and kept.
    function dress(card: TableCard, index: int, arriving: bool) {
        const entry = table.Cards[index]
        if (entry.Playable && !card.pressArea)
            card.pressArea = pressArea.createObject(card, { index: index })
        if (entry.Briscola && !card.trumpMark)
            card.trumpMark = trumpMark.createObject(card, { index: index })
        // A burst made with the table stands as it is; one made by a trick grows in.
        if (entry.Ammazzata > 0 && !card.crashMark)
            card.crashMark = crashMark.createObject(card, { index: index, order: arriving ? entry.Ammazzata : 0 })
    }

    Repeater {
        model: cards.table.Cards.length

        TableCard {
            id: card

            required property int index
            readonly property var entry: cards.table.Cards[index]
            readonly property bool inHand: entry.Place === "Hand"
            property Item pressArea: null
            property Item trumpMark: null
            property Item crashMark: null

            hidden: cards.trickHidden && entry.Place === "Trick"
            pose: TableLayout.poseOf(entry, cards.table)
            cardId: entry.Id
            faceUp: entry.Id !== 0
            highlighted: entry.Playable || entry.Winning
            dimmed: inHand && cards.turn.playing && !entry.Playable
            onEntryChanged: cards.dress(card, index, false)
            Component.onCompleted: cards.dress(card, index, true)
        }
    }

    // Above the card's picture in this order, as if each were declared inside the card.
    Component {
        id: pressArea

        Pressable {
            required property int index

            objectName: "OnClickCard"
            anchors.fill: parent
            z: 1
            visible: cards.table.Cards[index].Playable
            onClicked: cards.turn.OnClickCard(index)
        }
    }

    Component {
        id: trumpMark

        // Beside the index in the top corner, which stays readable where the hand overlaps.
        TrumpMark {
            required property int index

            x: parent.width * 0.3
            y: -12
            z: 2
            shown: cards.table.Cards[index].Briscola
        }
    }

    Component {
        id: crashMark

        CrashMark {
            required property int index

            anchors.right: parent.right
            z: 3
            Component.onCompleted: order = Qt.binding(() => cards.table.Cards[index].Ammazzata)
        }
    }
}
