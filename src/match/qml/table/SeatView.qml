pragma ComponentBehavior: Bound
import QtQuick
import Zarn.Match
import Zarn.Shell

// One player at the table, drawn round the item's position.
Item {
    id: seat

    // A SeatOnTable, and the TableSnapshot that it is part of.
    required property var entry
    required property var table
    required property CountdownProgress time
    property bool mine: false
    // The side of the avatar on which there is room for the bid and the called card.
    property bool bidsToTheRight: true
    // Lowered beside the name, the bid and the called card stay clear of the tools in the corner above.
    property bool bidsLow: false
    property bool offersReport: false
    // The open chat panel shows every line, and would hide part of a balloon.
    property bool chatOpen: false
    readonly property bool caller: entry.Ruolo === "Chiamante" || entry.Ruolo === "SuperChimante"
    readonly property bool teamTable: table.Room.Modalita === "TorneoTeam"
    readonly property bool timed: entry.Acting && time.remaining > 0
    // How far below its middle the name, the team and the clock reach, the clock counted while it is hidden too.
    readonly property real reach: plates.y + plates.height + (clock.visible ? 0 : clock.height + plates.spacing)
    // The pile counts a trick when its points have flown there.
    property int punti: entry.Punti

    signal pressed
    signal reported

    // The auction is won: the caller's bid springs up once more.
    onCallerChanged: if (caller) asta.springUp()

    Behavior on punti {
        SequentialAnimation {
            PauseAnimation { duration: TableLayout.pointsFlight }
            PropertyAction {}
        }
    }

    // Each hidden part of a seat is made the first time that it shows: most wait for the whole game.
    FirstShown {
        id: ring

        // Read in the seat itself: a part made later outlives the scene's clock by a moment as the table closes.
        readonly property real fraction: seat.timed ? seat.time.fraction : 1

        anchors.fill: face
        anchors.margins: -4
        shown: seat.entry.Acting

        part: TurnRing { anchors.fill: parent; fraction: ring.fraction }
    }

    Pressable {
        id: face

        objectName: "OnClickMenuButton"
        anchors.centerIn: parent
        width: 96
        height: 96
        opacity: seat.entry.Passo ? 0.6 : 1
        onClicked: {
            seat.offersReport = !seat.offersReport && !seat.mine
            seat.pressed()
        }

        Avatar {
            anchors.fill: parent
            reference: seat.entry.Avatar
            playerId: seat.entry.PlayFabId
            showTeam: seat.teamTable
            premium: seat.entry.Premium
            inactive: seat.entry.Inactive
        }
    }

    Column {
        id: plates

        x: -width / 2
        y: 42
        width: 220
        spacing: -2

        Pill {
            anchors.horizontalCenter: parent.horizontalCenter
            maximumWidth: plates.width
            color: seat.entry.Acting ? Theme.gold : Theme.feltDeep
            textColor: seat.entry.Acting ? Theme.ink : Theme.ivory
            size: Theme.bodySize - 1
            text: seat.entry.Name
        }

        // The player knows his own team, and at the bottom edge its name would push his clock off the screen.
        FirstShown {
            anchors.horizontalCenter: parent.horizontalCenter
            shown: seat.teamTable && !seat.mine

            part: Pill {
                objectName: "TeamName"
                // The seat alone says when it shows.
                visible: true
                maximumWidth: plates.width
                size: Theme.captionSize - 2
                textColor: Theme.muted
                text: seat.entry.TeamName
            }
        }

        // The seconds left to the player who is to act, read without following the ring.
        Rectangle {
            id: clock

            readonly property color tint: seat.time.fraction < 0.25 ? Theme.loss : Theme.goldLight

            objectName: "turnSeconds"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: seat.timed
            width: seconds.width + 2 * Theme.tight
            height: seconds.height + 2
            radius: height / 2
            color: Theme.feltDeep
            border.color: Theme.edge

            Row {
                id: seconds

                anchors.centerIn: parent
                spacing: 2

                Icon { anchors.verticalCenter: parent.verticalCenter; name: "timer"; size: 22; color: clock.tint }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    color: clock.tint
                    strong: true
                    text: seat.time.wholeSeconds
                }
            }
        }
    }

    FirstShown {
        x: (seat.bidsToTheRight ? -56 : 56) - width / 2
        y: 6
        shown: seat.punti > 0

        part: Pill {
            objectName: "puntiText"
            color: Theme.ivory
            textColor: Theme.ink
            text: seat.punti > 0 ? seat.punti : ""
        }
    }

    // An opponent shows no emblem.
    FirstShown {
        readonly property string role: seat.entry.Ruolo

        anchors.horizontalCenter: parent.horizontalCenter
        y: -72
        shown: role === "Chiamante" || role === "SuperChimante" || role === "Compagno"

        part: RoleMark { role: seat.entry.Ruolo === "Avversario" ? "None" : seat.entry.Ruolo }
    }

    FirstShown {
        x: (seat.bidsToTheRight ? -54 : 54) - width / 2
        y: -44
        shown: seat.entry.Dealer

        part: Pill { color: Theme.sea; size: Theme.captionSize; text: seat.entry.Dealer ? "M" : "" }
    }

    FirstShown {
        anchors.centerIn: parent
        shown: seat.entry.Salvagente

        part: Art { objectName: "Salvagente"; name: "lifebuoy"; size: 88 }
    }

    Row {
        x: seat.bidsToTheRight ? 62 : (seat.bidsLow ? -plates.width / 2 - 4 : -62) - width
        y: seat.bidsLow ? 4 : -46
        height: 84
        layoutDirection: seat.bidsToTheRight ? Qt.LeftToRight : Qt.RightToLeft
        spacing: 6

        // Every seat bids in every game.
        Pill {
            id: asta

            objectName: "Asta"
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.feltDeep
            size: seat.entry.Passo || text.length > 3 ? Theme.bodySize : Theme.largeSize
            textColor: seat.entry.Passo ? Theme.muted : seat.entry.ColoreAsta
            text: seat.entry.Passo ? "PASSO" : seat.entry.Asta
        }

        // Made face down, it turns over as it shows, each time that it shows.
        FirstShown {
            id: called

            shown: seat.caller && seat.table.CartaChiamata !== 0

            part: CardView {
                height: 80
                unseen: !called.shown
                cardId: seat.table.CartaChiamata
                faceUp: false
                Component.onCompleted: faceUp = Qt.binding(() => called.shown)
            }
        }

        // After the bid and the called card, so that it hides neither.
        FirstShown {
            anchors.verticalCenter: parent.verticalCenter
            shown: seat.offersReport

            part: IconButton {
                objectName: "OnClickSegnala"
                iconName: "flag"
                tint: Theme.wine
                onClicked: {
                    seat.offersReport = false
                    seat.reported()
                }
            }
        }
    }


    // Made with its first text, it pops up with it as with every later one.
    FirstShown {
        x: -width / 2
        y: seat.mine ? -72 - height : plates.y + plates.height + 4
        visible: shown && !seat.chatOpen
        shown: seat.entry.Balloon !== ""

        part: Balloon {
            maximumWidth: 220
            text: seat.entry.Balloon
            Component.onCompleted: popUp()
        }
    }
}
