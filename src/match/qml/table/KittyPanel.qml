import QtQuick
import QtQuick.Layouts
import Zarn.Match
import Zarn.Shell

// The three steps of Monte's caller: the trump suit, the exchanges with the kitty, and the partner's card.
TimedPanel {
    id: panel

    required property MonteManager monte
    readonly property bool choosingSuit: monte.passaggio === MonteManager.Palo
    readonly property bool exchanging: monte.passaggio === MonteManager.Scambio
    readonly property bool calling: monte.passaggio === MonteManager.Compagno

    width: 1120
    countdown: monte.timer
    title: choosingSuit ? "1 di 3 · Scegli il seme di briscola"
         : exchanging ? "2 di 3 · Scambia le tue carte con il monte" : "3 di 3 · Chiama la carta del compagno"

    Well {
        Layout.fillWidth: true
        implicitHeight: 208

        CardChoice {
            anchors.centerIn: parent
            visible: panel.choosingSuit
            handler: "OnClickPalo"
            cardHeight: 176
            cards: [1, 2, 3, 4]
            marked: panel.monte.indicePalo
            onChosen: index => panel.monte.OnClickPalo(index)
        }

        CardChoice {
            anchors.centerIn: parent
            visible: panel.exchanging
            handler: "OnClickMonteCard"
            cardHeight: 176
            cards: panel.monte.monteCards
            marked: panel.monte.indiceCartaMonte
            onChosen: index => panel.monte.OnClickMonteCard(index)
        }

        Column {
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            visible: !panel.choosingSuit
            spacing: Theme.tight

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.gold
                text: panel.calling ? "Proposta" : "Briscola"
            }

            CardButton {
                objectName: "OnClickCartaDaChiamare"
                enabled: panel.calling
                cardId: panel.calling ? panel.monte.cartaDaChiamare : panel.monte.indicePalo + 1
                onClicked: panel.monte.OnClickCartaDaChiamare()
            }
        }

        CardChoice {
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            visible: panel.calling
            handler: "OnClickSelezionaCopagno"
            cardHeight: 130
            spacing: Theme.tight
            cards: Array.from({ length: 10 }, (_, rank) => rank * 4 + panel.monte.indicePalo + 1)
            marked: panel.monte.indiceCartaChiamata
            dimmed: panel.monte.barredRanks
            onChosen: index => panel.monte.OnClickSelezionaCopagno(index)
        }
    }

    Label {
        Layout.alignment: Qt.AlignHCenter
        color: Theme.muted
        text: panel.exchanging ? "Tocca una carta del monte e una delle tue per scambiarle" : "Le tue carte"
    }

    CardChoice {
        enabled: panel.exchanging
        handler: "OnClickMyCard"
        cardHeight: 164
        cards: panel.monte.myCards
        marked: panel.monte.indiceMyCard
        onChosen: index => panel.monte.OnClickMyCard(index)
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        GameButton {
            objectName: "OnClickConfermaPalo"
            visible: panel.choosingSuit
            enabled: panel.monte.indicePalo >= 0
            text: "CONFERMA IL SEME"
            onClicked: panel.monte.OnClickConfermaPalo()
        }

        GameButton {
            objectName: "OnClickConfermaCarte"
            visible: panel.exchanging
            text: "CONFERMA LE CARTE"
            onClicked: panel.monte.OnClickConfermaCarte()
        }

        GameButton {
            objectName: "OnClickIndietro"
            visible: panel.calling
            kind: GameButton.Secondary
            text: "INDIETRO"
            onClicked: panel.monte.OnClickIndietro()
        }

        GameButton {
            objectName: "OnClickConfermaCompagno"
            visible: panel.calling
            enabled: panel.monte.indiceCartaChiamata >= 0
            text: "CONFERMA"
            onClicked: panel.monte.OnClickConfermaCompagno()
        }
    }
}
