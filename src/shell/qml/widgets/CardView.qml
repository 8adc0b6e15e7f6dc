import QtQuick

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
    property bool unseen: false
    property int turnDuration: Theme.slow
    readonly property real radius: height * 0.047

    property real angle: faceUp ? 0 : 180

    implicitHeight: 160
    implicitWidth: height * 0.625

    Behavior on angle {
        enabled: card.turnDuration > 0

        NumberAnimation { duration: card.turnDuration; easing.type: Easing.InOutQuad }
    }

    // A card of many that may long stay unseen makes its face in the background; the moment that it is to show, at
    // once.
    Loader {
        anchors.fill: parent
        asynchronous: card.unseen
        Component.onCompleted: setSource("CardFace.qml", { card: card })
    }
}
