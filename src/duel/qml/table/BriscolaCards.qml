pragma ComponentBehavior: Bound
import QtQuick
import Zarn.Duel
import Zarn.Match
import Zarn.Shell

// The forty cards. The table says where each one is, and it flies there.
Item {
    id: field

    required property BriscolaTavolo tavolo
    readonly property var cards: tavolo.cards
    readonly property real cardHeight: 224
    readonly property point stock: Qt.point(130, height / 2 - 30)
    readonly property point middle: Qt.point(width / 2, height / 2 - 40)
    // The other hand is a small fan of face-down cards at the top; this is the right-hand edge of its three.
    readonly property real otherScale: 0.68
    readonly property real otherSpread: 104
    readonly property real otherTilt: 4
    readonly property real otherHandRight: {
        const tilt = otherTilt * Math.PI / 180
        const height = cardHeight * otherScale
        return middle.x + otherSpread + (height * 0.625 * Math.cos(tilt) + height * Math.sin(tilt)) / 2
    }

    function pileAt(mine: bool): point {
        return Qt.point(middle.x + 340, mine ? height - 140 : 84)
    }

    function trickAt(mine: bool): point {
        return Qt.point(middle.x + (mine ? 72 : -72), middle.y + (mine ? 16 : -16))
    }

    // The centre, size, tilt and layer of a card.
    function poseOf(card) {
        const offset = card.Index - (card.Count - 1) / 2
        switch (card.Place) {
        case "briscola":
            return { x: stock.x + 74, y: stock.y, scale: 0.8, tilt: 90, z: -1 }
        case "hand":
            return card.Mine
                ? { x: middle.x + offset * 152, y: height - (card.Playable ? 140 : 128) + offset * offset * 7,
                    scale: 1, tilt: offset * 4, z: 50 + card.Index }
                : { x: middle.x + offset * otherSpread, y: 92 - offset * offset * 5,
                    scale: otherScale, tilt: -offset * otherTilt, z: 50 + card.Index }
        case "trick":
            return { x: trickAt(card.Mine).x, y: trickAt(card.Mine).y, scale: 0.9, tilt: card.Mine ? 3 : -3, z: 60 }
        case "pile":
            return { x: pileAt(card.Mine).x, y: pileAt(card.Mine).y, scale: 0.5,
                     tilt: card.Index * 7 % 19 - 9, z: card.Index }
        default:
            return { x: stock.x - card.Index * 0.2, y: stock.y - card.Index * 0.3, scale: 0.8, tilt: 0, z: card.Index }
        }
    }

    Repeater {
        model: 40

        TableCard {
            id: card

            required property int index
            readonly property var entry: field.cards[index]
            readonly property var place: field.poseOf(entry)
            // Only the top of a heap, and enough of the stock to give it depth, is worth drawing.
            readonly property bool buried: entry.Place === "pile" ? entry.Index < entry.Count - 6
                : entry.Place === "stock" && entry.Index < entry.Count - 2 && entry.Index % 8 !== 0

            objectName: entry.Playable ? "OnClickCard" : ""
            // The shared card counts from the middle of the table and in its 720 rows.
            pose: ({ x: place.x - field.width / 2, y: place.y * 720 / Math.max(field.height, 1), scale: place.scale,
                     tilt: place.tilt, z: place.z, shown: !buried, flight: Theme.slow })
            height: field.cardHeight
            cardId: entry.Id
            dimmed: entry.Place === "hand" && entry.Mine && !entry.Playable
            faceUp: entry.FaceUp
            highlighted: entry.Playable || entry.Winning

            MouseArea {
                anchors.fill: parent
                enabled: card.entry.Playable
                onClicked: field.tavolo.OnClickCard(card.index)
            }
        }
    }
}
