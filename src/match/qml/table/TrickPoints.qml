import QtQuick
import Zarn.Match
import Zarn.Shell

// A trick's points, on their way from the middle of the table to whoever took it.
Label {
    id: points

    property point goal
    property real progress: 0
    readonly property point place: TableLayout.between(TableLayout.middle, goal, progress)

    function fly(position: int, punti: int) {
        goal = TableLayout.seats[position]
        text = "+" + punti
        flight.restart()
    }

    x: parent.width / 2 + place.x - width / 2
    y: parent.height * place.y / 720 - height / 2
    visible: flight.running
    scale: 1.4 - progress
    color: Theme.goldLight
    size: Theme.heroSize
    strong: true
    style: Text.Outline
    styleColor: Theme.ink

    NumberAnimation {
        id: flight

        target: points
        property: "progress"
        from: 0
        to: 1
        duration: TableLayout.pointsFlight
        easing.type: Easing.InCubic
    }
}
