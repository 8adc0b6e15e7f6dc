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

    // A card of many that may long stay unseen makes its face in the background, and at once when it is to show.
    property Item face: null
    property var making: null

    function makeFace() {
        if (face)
            return
        if (!making) {
            making = CardFaces.face.incubateObject(card, { card: card }, unseen ? Qt.Asynchronous : Qt.Synchronous)
            if (making.status !== Component.Ready) {
                making.onStatusChanged = status => {
                    if (status === Component.Ready)
                        face = making.object
                }
                return
            }
            face = making.object
        } else if (!unseen) {
            making.forceCompletion()
        }
    }

    onUnseenChanged: makeFace()
    Component.onCompleted: makeFace()
    // A face still on its way would otherwise come after its card had gone.
    Component.onDestruction: if (making?.status === Component.Loading) making.forceCompletion()
}
