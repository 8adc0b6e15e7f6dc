import QtQuick
import QtQuick.Layouts
import Zarn.Shell

// A Conto: the money, the tournament session and the prize for games played. What is nothing is left out.
ColumnLayout {
    id: lines

    required property var conto
    property string chipsCaption: "Chips"
    property string gemsCaption: "Ingresso"

    spacing: Theme.tight + 4

    RowLayout {
        visible: lines.conto.Chips !== 0 || lines.conto.CauzioneGemme !== 0 || lines.conto.CashBackGemme !== 0
        spacing: Theme.tight + 4

        Figure {
            visible: lines.conto.Chips !== 0
            caption: lines.chipsCaption

            PremioPanel { objectName: "ChipsPanel"; size: Theme.largeSize; value: lines.conto.Chips }
        }

        Figure {
            visible: lines.conto.CauzioneGemme !== 0
            caption: "Cauzione restituita"

            PremioPanel { art: "gem"; size: Theme.largeSize; value: lines.conto.CauzioneGemme }
        }

        Figure {
            visible: lines.conto.CashBackGemme !== 0
            caption: lines.gemsCaption

            PremioPanel { art: "gem"; size: Theme.largeSize; value: lines.conto.CashBackGemme }
        }
    }

    StatisticheTorneoManager {
        Layout.fillWidth: true
        visible: maxPartite > 0
        giocate: lines.conto.PartiteTorneo
        maxPartite: lines.conto.MaxPartite
        punti: lines.conto.PuntiTorneo
    }

    RowLayout {
        visible: lines.conto.PremioPartite > 0
        spacing: Theme.gap

        Art { name: "gift"; size: 44 }
        ProgressBar {
            Layout.fillWidth: true
            fraction: lines.conto.PremioContatore / Math.max(1, lines.conto.PremioPartite)
        }
        Label { objectName: "contatore"; text: lines.conto.PremioContatore + "/" + lines.conto.PremioPartite }
        Amount { art: "gem"; value: lines.conto.PremioGemme }
    }
}
