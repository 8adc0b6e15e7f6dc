pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Zarn.Shell

// What one role wins, loses and is charged for leaving, bid by bid.
Section {
    id: role

    property var rows: []

    Layout.fillWidth: true
    spacing: 4

    RowLayout {
        Label { Layout.preferredWidth: 64; color: Theme.faint; size: Theme.captionSize; text: "Asta" }
        Label { Layout.preferredWidth: 250; color: Theme.gain; size: Theme.captionSize; text: "Vinci" }
        Label { Layout.preferredWidth: 150; color: Theme.loss; size: Theme.captionSize; text: "Perdi" }
        Label { color: Theme.faint; size: Theme.captionSize; text: "Abbandono" }
    }

    Repeater {
        model: role.rows

        RowLayout {
            id: row

            required property var modelData

            Label { Layout.preferredWidth: 64; color: Theme.goldLight; strong: true; text: row.modelData.Chiamata }

            Row {
                Layout.preferredWidth: 250
                spacing: Theme.tight

                Amount { visible: value > 0; art: "gem"; value: row.modelData.GemmeVinci }
                Amount { value: row.modelData.Chips }
            }

            Amount { Layout.preferredWidth: 150; value: row.modelData.Chips }
            Amount { visible: value > 0; art: "gem"; value: row.modelData.GemmeAbbandono }
            Amount { value: row.modelData.Chips }
        }
    }
}
