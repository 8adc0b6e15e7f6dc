import QtQuick
import Zarn.Cards
import Zarn.Platform

// The face or back of a CardView, which it fills.
Item {
    id: face

    required property CardView card

    // Under whatever the card holds, as if declared first.
    z: -1
    anchors.fill: parent
    transform: Scale { origin.x: face.card.width / 2; xScale: Math.abs(Math.cos(face.card.angle * Math.PI / 180)) }

    Rectangle {
        x: 1
        y: 3
        width: face.card.width + 1
        height: face.card.height
        radius: face.card.radius + 1
        antialiasing: true
        color: Theme.well
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -4
        visible: face.card.highlighted
        radius: face.card.radius + 4
        antialiasing: true
        color: Theme.gold
        border.color: Theme.goldLight
    }

    // A blank card stands in until a deck has been downloaded.
    Rectangle { anchors.fill: parent; visible: picture.empty; radius: face.card.radius; color: Theme.ivory }

    Picture {
        id: picture

        anchors.fill: parent
        antialiasing: true
        image: Mazzo.pictures[face.card.angle < 90 ? face.card.cardId : 0]
    }

    Rectangle {
        anchors.fill: parent
        visible: face.card.dimmed
        radius: face.card.radius
        antialiasing: true
        color: Theme.well
    }
}
