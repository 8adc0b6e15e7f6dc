import QtQuick
import QtQuick.Layouts
import Zarn.Platform

// How far a session of a tournament has come: its games and its points.
Well {
    id: panel

    property int giocate: 0
    property int maxPartite: 0
    property int punti: 0
    readonly property int counted: Math.max(0, Math.min(giocate, maxPartite))

    implicitWidth: 260
    implicitHeight: grid.implicitHeight + 2 * grid.y

    GridLayout {
        id: grid

        x: Theme.gap
        y: Theme.tight + 2
        width: panel.width - 2 * x
        columns: 2
        rowSpacing: 2

        Label { color: Theme.muted; size: Theme.captionSize; text: "Partite" }
        Label { Layout.alignment: Qt.AlignRight; color: Theme.muted; size: Theme.captionSize; text: "Punti" }
        Label { objectName: "Partite"; strong: true; text: panel.counted + "/" + panel.maxPartite }

        Label {
            objectName: "PuntiTorneo"
            Layout.fillWidth: true
            color: panel.punti < 0 ? Theme.loss : Theme.goldLight
            horizontalAlignment: Text.AlignRight
            strong: true
            text: Ui.Number(panel.punti)
        }

        ProgressBar {
            Layout.columnSpan: 2
            Layout.fillWidth: true
            implicitHeight: 10
            fraction: panel.counted / Math.max(1, panel.maxPartite)
        }
    }
}
