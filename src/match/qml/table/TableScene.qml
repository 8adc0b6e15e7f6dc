pragma ComponentBehavior: Bound
import QtQuick
import Zarn.Match
import Zarn.Shell

Item {
    id: scene

    required property MatchManager controller
    readonly property var table: controller.snapshot
    readonly property TurnManager turn: controller.turn
    readonly property CountdownProgress time: CountdownProgress { countdown: scene.turn.timer }
    // A taller screen spreads the table out.
    readonly property real stretch: height / 720
    // The top seat on the right, over whose plates the open chat stands.
    property SeatView topRight: null

    TableCloth { anchors.fill: parent }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 74 * scene.stretch
        width: 1050
        height: 470 * scene.stretch
        radius: height / 2
        color: Theme.raised
        border.color: Theme.edge
        border.width: 3
        opacity: 0.6

        Art { anchors.centerIn: parent; width: 280; height: 140; name: "logo"; opacity: 0.2 }
    }

    CallPlate { anchors.horizontalCenter: parent.horizontalCenter; y: Theme.tight; table: scene.table }
    TableCards {
        anchors.fill: parent
        table: scene.table
        turn: scene.turn
        // The partner-call panel of Giro Morto shows the first trick itself, over the middle of the table.
        trickHidden: scene.controller.chiamaCompagno.open && scene.controller.chiamaCompagno.primaMano.length > 0
    }

    Repeater {
        model: TableLayout.seats.length
        onItemAdded: (index, item) => { if (index === 2) scene.topRight = item }

        SeatView {
            required property int index

            x: scene.width / 2 + TableLayout.seats[index].x
            y: TableLayout.seats[index].y * scene.stretch
            entry: scene.table.Seats[index]
            table: scene.table
            time: scene.time
            mine: index === 0
            bidsToTheRight: index % 2 === 0
            bidsLow: index === 3
            chatOpen: scene.controller.chat.panelOpen
            onPressed: scene.controller.OnClickMenuButton(index)
            onReported: scene.controller.OnClickSegnala(index)
        }
    }

    TrickPoints { id: trickPoints }

    Connections {
        target: scene.controller

        function onManoPresa(position: int, punti: int) { trickPoints.fly(position, punti) }
    }

    Pill {
        id: banner

        // A wait for the others blinks; the player's own turn stands still.
        readonly property bool blinks: visible && !scene.turn.playing
        property real pulse: 1

        objectName: "BlinkMessage"
        opacity: blinks ? pulse : 1
        anchors.horizontalCenter: parent.horizontalCenter
        y: (scene.turn.playing ? 420 : 480) * scene.stretch - height / 2
        color: scene.turn.playing ? Theme.gold : Theme.feltDeep
        textColor: scene.turn.playing ? Theme.ink : Theme.goldLight
        text: scene.table.InAttesaDelChiamante ? "IN ATTESA DEL CHIAMANTE"
            : scene.table.Fase === "Attesa" ? "IN ATTESA DEI GIOCATORI"
            : scene.turn.playing ? "TOCCA A TE · " + scene.time.wholeSeconds : ""

        SequentialAnimation {
            running: banner.blinks
            loops: Animation.Infinite

            NumberAnimation {
                target: banner
                property: "pulse"
                to: 0.25
                duration: Theme.slow * 2
                easing.type: Easing.InOutSine
            }
            NumberAnimation {
                target: banner
                property: "pulse"
                to: 1
                duration: Theme.slow * 2
                easing.type: Easing.InOutSine
            }
            PauseAnimation { duration: Theme.slow }
        }
    }

    // Each button is made the first time that it shows: most games never show the second.
    Item {
        id: choices

        x: scene.width / 2 + 270
        y: 440 * scene.stretch - height / 2
        width: 220
        // A timed button's, made or not.
        height: Theme.touch + Theme.tight

        FirstShown {
            shown: scene.turn.taking

            part: TimedButton {
                objectName: "OnClickPrendi"
                width: choices.width
                countdown: scene.turn.timer
                iconName: "pan_tool"
                text: "PRENDI"
                onClicked: scene.turn.OnClickPrendi()
            }
        }

        FirstShown {
            anchors.fill: parent
            shown: scene.turn.calamano

            part: GameButton {
                objectName: "OnClickCalamano"
                anchors.fill: parent
                iconName: "style"
                text: "CALAMANO"
                onClicked: scene.turn.OnClickCalamano()
            }
        }
    }

    TableTools {
        id: tools

        anchors.fill: parent
        anchors.margins: Theme.tight + 4
        controller: scene.controller
        // Between the top seats and the raised cards of the hand, the open chat covers the right-hand seat whole and
        // no other face.
        chatTop: TableLayout.seats[2].y * scene.stretch + (scene.topRight?.reach ?? 0) + Theme.tight - y
        chatBottom: TableLayout.hand.y * scene.stretch - TableLayout.handReach - Theme.tight - y
    }

    TablePanels {
        anchors.fill: parent
        controller: scene.controller
    }
}
