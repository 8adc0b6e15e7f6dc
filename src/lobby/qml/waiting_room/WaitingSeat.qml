import QtQuick
import Zarn.Lobby
import Zarn.Shell

// One place round the waiting room's table.
Item {
    id: seat

    required property var entry
    required property SalottoManager controller
    readonly property bool taken: entry.Actor !== 0
    /// A seat on the right of the table faces left.
    property bool speaksLeft: false
    /// A seat at the side of the table, level with its middle, where the start button stands.
    property bool speaksAbove: false

    width: 220
    height: 170

    Pressable {
        id: face

        objectName: "OnClickSeat"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 104
        height: 104
        enabled: seat.taken
        opacity: !seat.taken ? 0.4 : seat.entry.Ready ? 1 : 0.5
        onClicked: seat.controller.OnClickSeat(seat.entry.Actor)

        Avatar {
            anchors.fill: parent
            reference: seat.entry.Avatar
            playerId: seat.entry.PlayFabId
            premium: seat.entry.Premium
            inactive: seat.entry.Inactive
            blocked: seat.entry.Blocked
        }

        Icon {
            x: -8
            y: -8
            visible: seat.entry.Master
            name: "star"
            size: 40
            color: Theme.gold
            style: Text.Outline
        }
    }

    Rectangle {
        id: plate

        anchors.horizontalCenter: parent.horizontalCenter
        y: face.height - 6
        width: name.width + Theme.margin
        height: 36
        radius: 18
        color: Theme.feltDeep
        border.color: seat.entry.Mine ? Theme.gold : Theme.line

        Label {
            id: name

            anchors.centerIn: parent
            width: Math.min(implicitWidth, seat.width)
            color: seat.taken ? Theme.ivory : Theme.faint
            strong: seat.taken
            text: seat.taken ? seat.entry.Name : "Posto libero"
        }
    }

    Medals {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: plate.bottom
        anchors.topMargin: 4
        ori: seat.entry.Statistiche.Ori
        argenti: seat.entry.Statistiche.Argenti
        bronzi: seat.entry.Statistiche.Bronzi
    }

    // The kick button faces out from the table, and the chat balloon in. Each of these three is made only while it
    // shows, which most seats never do: made with every seat, they slowed the waiting room's arrival.
    Loader {
        id: kick

        x: seat.speaksLeft ? face.x + face.width - Theme.tight : face.x - width + Theme.tight
        active: seat.entry.Kickable
        sourceComponent: IconButton { objectName: "OnClickCkickOff"; iconName: "person_remove"; tint: Theme.wine }

        Connections {
            target: kick.item as IconButton

            function onClicked() { seat.controller.OnClickCkickOff(seat.entry.Actor) }
        }
    }

    Loader {
        id: report

        x: seat.speaksLeft ? face.x - width + Theme.tight : face.x + face.width - Theme.tight
        active: seat.entry.ShowsStatistics && !seat.entry.Mine
        sourceComponent: IconButton { objectName: "OClickChat"; iconName: "flag" }

        Connections {
            target: report.item as IconButton

            function onClicked() { seat.controller.OClickChat(seat.entry.Actor) }
        }
    }

    Loader {
        id: statistics

        anchors.horizontalCenter: parent.horizontalCenter
        y: plate.y
        active: seat.entry.ShowsStatistics
        sourceComponent: SeatStatistics {}

        Binding { target: statistics.item as SeatStatistics; property: "entry"; value: seat.entry }
    }

    // Beside the face, so that the name and the medals stay in sight; at the sides of the table above it, keeping
    // to the outer edge, so that the middle of the table stays clear.
    Balloon {
        objectName: "Balloon"
        x: seat.speaksAbove ? (seat.speaksLeft ? seat.width - width : 0)
         : seat.speaksLeft ? face.x - width + Theme.tight : face.x + face.width - Theme.tight
        y: seat.speaksAbove ? face.y - height - Theme.tight : face.y + Theme.tight
        maximumWidth: seat.speaksAbove ? seat.width + Theme.margin : 260
        text: seat.entry.Balloon
    }
}
