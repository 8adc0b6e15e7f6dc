import QtQuick
import Zarn.Duel
import Zarn.Shell

// What lies around the stock, whose centre is this item's origin: the count of its cards, the trump and the trick.
Item {
    id: stock

    required property BriscolaTavolo tavolo
    required property string manche
    readonly property int briscola: tavolo.indiceCartaBriscola

    // The trump stays in sight after it has been drawn.
    CardView {
        anchors.centerIn: parent
        height: 170
        visible: stock.briscola > 0 && stock.tavolo.numeroCarte === 0
        opacity: 0.7
        cardId: Math.max(1, stock.briscola)
    }

    Panel {
        x: -84
        y: -112
        width: 56
        height: 56
        visible: stock.tavolo.numeroCarte > 0
        radius: 28

        Label { objectName: "NumeroCarteText"; anchors.centerIn: parent; strong: true; text: stock.tavolo.numeroCarte }
    }

    Well {
        x: -106
        y: 112
        width: 300
        height: 84
        visible: stock.briscola > 0

        Column {
            anchors.centerIn: parent

            Heading {
                anchors.horizontalCenter: parent.horizontalCenter
                size: Theme.largeSize + 4
                text: "Briscola: " + ["Bastoni", "Denari", "Coppe", "Spade"][stock.briscola % 4]
            }

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.muted
                text: stock.manche + " · Mano " + Math.max(1, Math.min(20, stock.tavolo.manoAttuale + 1)) + "/20"
            }
        }
    }
}
