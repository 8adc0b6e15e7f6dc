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

    // Column by column, each under its caption.
    GridLayout {
        Layout.fillWidth: true
        flow: GridLayout.TopToBottom
        rows: role.rows.length + 1
        columnSpacing: Theme.gap
        rowSpacing: 4

        Label { color: Theme.faint; size: Theme.captionSize; text: "Asta" }

        Repeater {
            model: role.rows

            Label {
                required property var modelData

                // As tall as the first line of amounts beside it.
                Layout.alignment: Qt.AlignTop
                Layout.preferredHeight: Theme.bodySize * 1.45
                verticalAlignment: Text.AlignVCenter
                color: Theme.goldLight
                strong: true
                text: modelData.Chiamata
            }
        }

        Label { color: Theme.gain; size: Theme.captionSize; text: "Vinci" }

        Repeater {
            model: role.rows

            MoneyCell {
                required property var modelData

                gems: modelData.GemmeVinci
                chips: modelData.Chips
            }
        }

        Label { color: Theme.loss; size: Theme.captionSize; text: "Perdi" }

        Repeater {
            model: role.rows

            MoneyCell {
                required property var modelData

                chips: modelData.Chips
            }
        }

        Label { color: Theme.faint; size: Theme.captionSize; text: "Abbandono" }

        Repeater {
            model: role.rows

            MoneyCell {
                required property var modelData

                gems: modelData.GemmeAbbandono
                chips: modelData.Chips
            }
        }
    }
}
