pragma ComponentBehavior: Bound
import QtQuick
import Zarn.Shell
import Zarn.Economy

// Sixteen piles in a square, and to their right the deck above the four foundations.
Item {
    id: board

    required property GameManager game
    readonly property var carte: game.carte
    // How far the deepest pile leans up and to the right.
    readonly property real lean: 9
    readonly property real cardHeight: Math.min((height - board.lean - 3 * Theme.gap) / 4, width / 5.2)
    readonly property real cardWidth: cardHeight * 0.625
    readonly property real column: cardWidth + Theme.margin
    readonly property real row: cardHeight + Theme.gap
    readonly property real left0: (width - 6.5 * column + Theme.margin) / 2
    readonly property real top0: board.lean + (height - board.lean - 4 * row + Theme.gap) / 2

    function cell(across: real, down: real): point {
        return Qt.point(left0 + across * column, top0 + down * row)
    }

    function pile(index: int): point {
        return cell(index % 4, Math.floor(index / 4))
    }

    function foundation(suit: int): point {
        return cell(4.5 + suit % 2, 1 + Math.floor(suit / 2))
    }

    function spotOf(entry: var): point {
        if (entry.inDeck)
            return cell(5, 3)
        if (entry.home)
            return foundation(entry.index)
        // A pile leans a little, to show how deep it is.
        const base = pile(entry.index)
        const shift = Math.min(entry.height, 4) * 3
        return Qt.point(base.x + shift - 3, base.y - shift + 3)
    }

    Repeater {
        model: 16

        Rectangle {
            required property int index

            x: board.pile(index).x
            y: board.pile(index).y
            width: board.cardWidth
            height: board.cardHeight
            border.color: Theme.line
            color: Theme.raised
            radius: Theme.tight
        }
    }

    Repeater {
        model: 4

        Rectangle {
            id: well

            required property int index

            x: board.foundation(index).x
            y: board.foundation(index).y
            width: board.cardWidth
            height: board.cardHeight
            border.color: Theme.edge
            border.width: 2
            color: Theme.well
            radius: Theme.tight

            CardView { anchors.fill: parent; anchors.margins: Theme.tight; cardId: well.index + 1; opacity: 0.2 }
        }
    }

    Column {
        x: board.foundation(0).x
        y: board.foundation(0).y - height - Theme.margin
        width: board.column + board.cardWidth
        spacing: Theme.tight

        Heading { width: parent.width; horizontalAlignment: Text.AlignHCenter; text: board.game.cardsHome + " / 40" }
        ProgressBar { width: parent.width; height: 10; fraction: board.game.cardsHome / 40 }
    }

    Repeater {
        model: 40

        SolitaireCard {
            required property int index

            objectName: "Carta" + (index + 1)
            width: board.cardWidth
            height: board.cardHeight
            entry: board.carte[index]
            spot: board.spotOf(entry)
            onClicked: board.game.OnClickCard(index + 1)
        }
    }
}
