import QtQuick
import Zarn.Duel
import Zarn.Shell

// What lies around the stock, whose centre is this item's origin: the count of its cards, the trump and the trick.
// Once the trump has been drawn it is in a hand, and only its suit stays written here.
Item {
    id: stock

    required property BriscolaTavolo tavolo
    required property string manche
    readonly property int briscola: tavolo.indiceCartaBriscola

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
