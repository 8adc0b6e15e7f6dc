pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Duel
import Zarn.Match
import Zarn.Shell

Item {
    id: scene

    required property BriscolaMatchManager controller
    readonly property BriscolaTavolo tavolo: controller.tavolo
    readonly property var hero: controller.hero
    readonly property var avversario: controller.avversario

    TableCloth { anchors.fill: parent }
    BriscolaPile { x: field.pileAt(true).x; y: field.pileAt(true).y; punti: scene.hero.PuntiPresi }
    BriscolaPile { x: field.pileAt(false).x; y: field.pileAt(false).y; punti: scene.avversario.PuntiPresi }

    CountdownProgress { id: turnTime; countdown: scene.tavolo.turnTimer }

    // What the shared seat view asks of a table that has no auction, no roles and no teams.
    readonly property var seatTable: ({ Room: { Modalita: "" }, CartaChiamata: 0 })

    // Above the cards, so that a balloon is read whole over the stock.
    SeatView {
        x: 120
        y: 108
        z: 1
        entry: scene.avversario
        table: scene.seatTable
        time: turnTime
        onReported: scene.controller.OnClickSegnala()
    }

    // The player's own balloon rises over the trump plate.
    SeatView {
        x: 120
        y: scene.height - 118
        z: 1
        entry: scene.hero
        table: scene.seatTable
        time: turnTime
        mine: true
    }

    BriscolaCards { id: field; anchors.fill: parent; tavolo: scene.tavolo }
    BriscolaStock { x: field.stock.x; y: field.stock.y; tavolo: scene.tavolo; manche: scene.controller.manche }

    // A trump over a trump. The second card is always the one that has won.
    CrashMark {
        readonly property point at: field.trickAt(field.cards.some(card => card.Winning && card.Mine))

        objectName: "crash"
        x: at.x + 56
        y: at.y - 90
        z: 1
        order: scene.tavolo.ammazzata ? 1 : 0
    }

    // Where the take button will stand, the player reads that the next card is his.
    Pill {
        objectName: "TurnMessage"
        x: field.middle.x + 310 - width / 2
        y: field.middle.y - height / 2
        color: Theme.gold
        textColor: Theme.ink
        text: scene.hero.Acting && !scene.tavolo.prendiTimer.running ? "TOCCA A TE" : ""
    }

    TimedButton {
        objectName: "OnClickPrendi"
        x: field.middle.x + 190
        y: field.middle.y - height / 2
        width: 240
        visible: scene.tavolo.prendiTimer.running
        countdown: scene.tavolo.prendiTimer
        iconName: "back_hand"
        text: "PRENDI"
        onClicked: scene.tavolo.OnClickPrendi()
    }

    Label {
        id: trickPoints

        x: field.middle.x - width / 2
        opacity: 0
        color: Theme.goldLight
        size: Theme.heroSize
        strong: true
        style: Text.Outline
        styleColor: Theme.feltDeep

        ParallelAnimation {
            id: rise

            NumberAnimation { id: drift; target: trickPoints; property: "y"; duration: 3 * Theme.slow }

            NumberAnimation {
                target: trickPoints
                property: "opacity"
                from: 1
                to: 0
                duration: 3 * Theme.slow
                easing.type: Easing.InCubic
            }
        }

        Connections {
            target: scene.tavolo

            function onTrickTaken(punti: int, mine: bool) {
                trickPoints.text = punti > 0 ? "+" + punti : ""
                drift.from = field.middle.y - trickPoints.height / 2
                drift.to = drift.from + (mine ? 70 : -70)
                rise.restart()
            }
        }
    }

    BriscolaButtons { x: scene.width - width - Theme.gap; y: Theme.gap; controller: scene.controller }

    RowLayout {
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        y: scene.height * 0.55

        WidgetSlot { screen: scene.controller; slot: "Table/Voice" }
    }

    IconButton {
        objectName: "OnClickOrder"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.gap
        iconName: "swap_horiz"
        onClicked: scene.tavolo.OnClickOrder()
    }

    MouseArea {
        anchors.fill: parent
        visible: scene.controller.chat.panelOpen
        onClicked: scene.controller.chat.HideChat()

        // Clear of the other hand, narrower where the screen has no room beside it.
        RowLayout {
            anchors.right: parent.right
            anchors.rightMargin: Theme.touch + Theme.margin
            y: Theme.gap
            width: Math.min(implicitWidth, parent.width - anchors.rightMargin - field.otherHandRight - Theme.gap)

            WidgetSlot { screen: scene.controller; slot: "Chat"; fillWidth: true }
        }
    }
}
