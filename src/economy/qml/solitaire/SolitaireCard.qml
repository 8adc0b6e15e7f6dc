import QtQuick
import Zarn.Shell

// A card that travels to wherever `spot` is: straight between piles, and in a spinning arc to its foundation.
CardView {
    id: card

    required property var entry
    required property point spot

    property point from
    property point bend
    property point rest
    property real spin: 0
    property real progress: 1
    property bool dealt: false
    property string restingPlace

    signal clicked

    function along(start: real, middle: real, end: real): real {
        const left = 1 - progress
        return left * left * start + 2 * left * progress * middle + progress * progress * end
    }

    function setOff() {
        from = Qt.point(along(from.x, bend.x, rest.x), along(from.y, bend.y, rest.y))
        rest = spot
        bend = entry.home ? Qt.point(rest.x, Math.max(-height / 2, from.y - Math.abs(rest.x - from.x) / 2))
                          : Qt.point((from.x + rest.x) / 2, (from.y + rest.y) / 2)
        spin = !entry.home ? 0 : rest.x < from.x ? -360 : 360
        flight.duration = entry.home ? 3 * Theme.slow : dealt && !entry.inDeck ? 2 * Theme.slow : Theme.slow
        dealt = !entry.inDeck
        flight.restart()
    }

    // The spot also moves with the size of the window, which takes no flight.
    function follow() {
        const place = [entry.inDeck, entry.home, entry.index].join()
        if (restingPlace !== "" && restingPlace !== place)
            setOff()
        else
            rest = spot
        restingPlace = place
    }

    x: along(from.x, bend.x, rest.x)
    y: along(from.y, bend.y, rest.y)
    z: entry.layer
    cardId: entry.picture
    faceUp: entry.faceUp
    highlighted: entry.selected
    rotation: spin * progress
    scale: entry.selected ? 1.06 : touch.containsMouse ? 1.03 : 1
    onSpotChanged: follow()
    Component.onCompleted: follow()

    Behavior on scale { NumberAnimation { duration: Theme.quick } }

    NumberAnimation { id: flight; target: card; property: "progress"; from: 0; to: 1; easing.type: Easing.OutCubic }

    MouseArea {
        id: touch

        anchors.fill: parent
        cursorShape: enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        enabled: card.entry.onTop
        hoverEnabled: true
        onClicked: card.clicked()
    }
}
