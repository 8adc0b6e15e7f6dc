pragma Singleton
import QtQuick
import Zarn.Shell

// Where things lie on the five-player table: x from its middle, y out of its 720, seats by screen position.
QtObject {
    readonly property var seats: [
        Qt.point(-525, 606), Qt.point(525, 310), Qt.point(295, 74), Qt.point(-295, 74), Qt.point(-525, 310)
    ]
    readonly property var trick: [
        Qt.point(0, 384), Qt.point(176, 346), Qt.point(78, 214), Qt.point(-78, 214), Qt.point(-176, 346)
    ]
    readonly property var trickTilts: [0, -9, 7, -7, 9]
    readonly property point middle: Qt.point(0, 310)
    readonly property point hand: Qt.point(64, 596)
    // A card that can be played rises out of the hand; raised, it reaches this far above the hand's middle.
    readonly property real rise: 16
    readonly property real handReach: 192 / 2 + rise
    readonly property point monte: Qt.point(-380, 440)

    readonly property int dealing: 200
    readonly property int pointsFlight: 700

    function pose(point: point, scale: real, tilt: real, z: real, shown: bool, flight: int): var {
        return { x: point.x, y: point.y, scale: scale, tilt: tilt, z: z, shown: shown, flight: flight }
    }

    function between(from: point, to: point, share: real): point {
        return Qt.point(from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share)
    }

    // The hand is a shallow fan, out of which the cards that can be played rise.
    function inHand(card: var, count: int, flight: int): var {
        const offset = card.Index - (count - 1) / 2
        const place = Qt.point(hand.x + offset * 92, hand.y + offset * offset * 1.3 - (card.Playable ? rise : 0))
        return pose(place, 1, offset * 1.8, 50 + card.Index, true, flight)
    }

    // The pose of a CardOnTable in a TableSnapshot.
    function poseOf(card: var, table: var): var {
        const isDealing = table.Fase === "Distribuzione"
        const flight = isDealing ? dealing : Theme.slow
        const seat = seats[card.Position]
        switch (card.Place) {
        case "Dealer":
            return pose(between(seat, middle, 0.45), 0.55, card.Index % 3 - 1, -card.Index, true, flight)
        case "Hand":
            return inHand(card, isDealing ? table.Room.Impostazioni.Mani : table.CardsInHand, flight)
        case "OtherHand":
            return pose(seat, 0.35, 0, 1, false, flight)
        case "Monte":
            return pose(Qt.point(monte.x + (card.Index - 2) * 18, monte.y), 0.5, (card.Index - 2) * 6, card.Index,
                        true, flight)
        case "Trick":
            return pose(trick[card.Position], 0.8, trickTilts[card.Position], 10 + card.Index, true, flight)
        case "Pile":
            return pose(seat, 0.35, 0, 10 + card.Index, false, flight)
        default:
            return pose(middle, 0.55, 0, 0, false, flight)
        }
    }
}
