import QtQuick
import QtQuick.Layouts
import Zarn.Duel
import Zarn.Shell

PopupFrame {
    id: popup

    required property EndMatchBriscola controller
    readonly property var result: controller.risultato
    readonly property bool won: result.Esito === "Vittoria"
    readonly property bool lost: result.Esito === "Sconfitta"
    readonly property bool firstLeg: result.Esito === "Aperto"

    screen: controller
    closable: false
    title: won ? "Hai vinto!" : lost ? "Hai perso" : firstLeg ? "Fine dell'andata" : "Pareggio"
    panelWidth: 1000

    RowLayout {
        spacing: Theme.gap

        BriscolaScoreCard { player: popup.result.Hero; won: popup.won; lost: popup.lost }

        ColumnLayout {
            Layout.minimumWidth: 280
            Layout.maximumWidth: 280
            spacing: Theme.tight

            Art { Layout.alignment: Qt.AlignHCenter; name: popup.won ? "trophy" : "variant_Briscola"; size: 150 }
            PremioPanel { Layout.alignment: Qt.AlignHCenter; size: Theme.largeSize; value: popup.result.Chips }

            PremioPanel {
                Layout.alignment: Qt.AlignHCenter
                art: "gem"
                size: Theme.largeSize
                value: popup.result.Gemme
            }

            Paragraph {
                Layout.fillWidth: true
                visible: text !== ""
                color: Theme.muted
                text: popup.result.Rinuncia ? (popup.won ? "L'avversario ha" : "Hai") + " dichiarato forfait"
                    : popup.firstLeg ? "I punti si sommano a quelli del ritorno"
                    : popup.result.Esito === "Pareggio" ? "Ingresso e cauzione ti sono stati restituiti" : ""
            }
        }

        BriscolaScoreCard { player: popup.result.Avversario; won: popup.lost; lost: popup.won }
    }

    RowLayout {
        spacing: Theme.gap

        GameButton {
            objectName: "OnClickEsci"
            Layout.preferredWidth: 240
            kind: GameButton.Secondary
            iconName: "logout"
            text: "ESCI"
            onClicked: popup.controller.OnClickEsci()
        }

        GameButton {
            objectName: popup.firstLeg ? "OnClickContinua" : "OnClickNuovaPartita"
            Layout.fillWidth: true
            visible: !popup.controller.continua
            text: popup.firstLeg ? "CONTINUA" : "NUOVA PARTITA"
            onClicked: popup.firstLeg ? popup.controller.OnClickContinua() : popup.controller.OnClickNuovaPartita()
        }

        Spinner { visible: popup.controller.continua; implicitWidth: 44; implicitHeight: 44 }
        Label { Layout.fillWidth: true; visible: popup.controller.continua; text: "In attesa dell'avversario…" }
    }
}
