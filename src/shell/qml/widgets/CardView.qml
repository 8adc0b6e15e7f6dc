import QtQuick
import Zarn.Cards
import Zarn.Platform

// One card of the player's deck. It turns over when `faceUp` changes. Give it a height; to make it grow or shrink in
// flight, animate `scale`.
Item {
    id: card

    // 1 to 40, as the card games number them.
    property int cardId: 1
    property bool faceUp: true
    // A golden frame: the card is selected, can be played, or is winning.
    property bool highlighted: false
    property bool dimmed: false
    property int turnDuration: Theme.slow
    readonly property real radius: height * 0.047

    property real angle: faceUp ? 0 : 180

    implicitHeight: 160
    implicitWidth: height * 0.625

    Behavior on angle {
        enabled: card.turnDuration > 0

        NumberAnimation { duration: card.turnDuration; easing.type: Easing.InOutQuad }
    }

    Item {
        anchors.fill: parent
        transform: Scale { origin.x: card.width / 2; xScale: Math.abs(Math.cos(card.angle * Math.PI / 180)) }

        Rectangle {
            x: 1
            y: 3
            width: card.width + 1
            height: card.height
            radius: card.radius + 1
            antialiasing: true
            color: Theme.well
        }

        Rectangle {
            anchors.fill: parent
            anchors.margins: -4
            visible: card.highlighted
            radius: card.radius + 4
            antialiasing: true
            color: Theme.gold
            border.color: Theme.goldLight
        }

        // A blank card stands in until a deck has been downloaded.
        Rectangle { anchors.fill: parent; visible: picture.empty; radius: card.radius; color: Theme.ivory }

        Picture {
            id: picture

            anchors.fill: parent
            antialiasing: true
            image: Mazzo.pictures[card.angle < 90 ? card.cardId : 0]
        }

        Rectangle {
            anchors.fill: parent
            visible: card.dimmed
            radius: card.radius
            antialiasing: true
            color: Theme.well
        }
    }
}
