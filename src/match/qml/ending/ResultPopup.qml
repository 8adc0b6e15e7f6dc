import QtQuick
import QtQuick.Layouts
import Zarn.Match
import Zarn.Shell

OutcomeFrame {
    id: popup

    required property RisultatoManager controller
    readonly property bool won: controller.conto.Vinta

    countdown: controller.timer
    headline: won ? "HAI VINTO" : "HAI PERSO"
    art: won ? "trophy" : ""
    tint: won ? Theme.feltLight : Qt.darker(Theme.wine, 1.4)
    celebrates: won
    mayContinue: controller.mayClose
    onContinued: controller.OnClickContinua()

    RowLayout {
        spacing: Theme.tight + 4

        Figure {
            caption: "Chiamante e compagno"

            Label { size: Theme.titleSize; strong: true; text: popup.controller.totaleCompagni }
        }

        Figure {
            caption: "Chiamata"

            Label { color: Theme.goldLight; size: Theme.titleSize; strong: true; text: popup.controller.chiamata }
        }

        Figure {
            caption: "Avversari"

            Label { size: Theme.titleSize; strong: true; text: 120 - popup.controller.totaleCompagni }
        }
    }

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        visible: popup.controller.carteChiamante.length > 0
        spacing: Theme.gap

        Heading { size: Theme.largeSize; text: "Calamano" }
        CardRow { cardHeight: 96; cards: popup.controller.carteChiamante }
    }

    AccountLines {
        conto: popup.controller.conto
        chipsCaption: popup.won ? "Chips vinte" : "Chips perse"
        gemsCaption: "Ingresso e cashback"
    }
}
