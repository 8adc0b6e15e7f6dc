import QtQuick
import QtQuick.Layouts
import Zarn.Platform

// Games won out of games started, with a bar in the colour of that share.
ColumnLayout {
    id: panel

    property int vittorie: 0
    property int iniziate: 0
    property int size: Theme.bodySize
    readonly property real share: iniziate > 0 ? Math.max(0, Math.min(1, vittorie / iniziate)) : 0
    readonly property int percent: iniziate > 0 ? Math.max(0, Math.min(100, Math.floor(100 * vittorie / iniziate))) : 0

    spacing: 4

    RowLayout {
        Label {
            Layout.fillWidth: true
            size: panel.size
            text: Ui.Number(panel.vittorie) + " su " + Ui.Number(panel.iniziate)
        }

        Label { size: panel.size; strong: true; text: panel.iniziate > 0 ? panel.percent + "%" : "" }
    }

    ProgressBar {
        Layout.fillWidth: true
        border.color: Theme.faint
        fraction: panel.share
        fill: Theme.shareColors[panel.percent < 25 ? 0 : panel.percent < 50 ? 1 : panel.percent <= 75 ? 2
                                : panel.percent < 100 ? 3 : 4]
    }
}
