import QtQuick
import QtQuick.Layouts
import Zarn.Shell

// One objective: what to do, how far the player is, and the kind of its reward.
ListRow {
    id: line

    required property var entry
    readonly property int reached: Math.min(entry.Value, entry.Quantita)

    highlighted: reached === entry.Quantita

    Art { name: ["gem", "chip", "token"][line.entry.Ricompensa.TipoRicompensa] ?? "gift"; size: 52 }

    ColumnLayout {
        spacing: Theme.tight

        Label { Layout.fillWidth: true; strong: true; text: line.entry.Descrizione }

        ProgressBar {
            Layout.fillWidth: true
            fill: line.highlighted ? Theme.gain : Theme.gold
            fraction: line.highlighted ? 1 : line.reached / line.entry.Quantita
        }
    }

    Label {
        color: line.highlighted ? Theme.gain : Theme.goldLight
        size: Theme.largeSize
        strong: true
        text: line.reached + "/" + line.entry.Quantita
    }
}
