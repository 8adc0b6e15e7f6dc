import QtQuick
import QtQuick.Layouts
import Zarn.Shell

// Gems and chips side by side, or the chips below the gems when the column is too narrow for both.
Flow {
    id: cell

    property real gems: 0
    property real chips: 0

    Layout.fillWidth: true
    Layout.preferredWidth: (gem.visible ? gem.implicitWidth + spacing : 0) + chip.implicitWidth
    Layout.minimumWidth: Math.max(gem.visible ? gem.implicitWidth : 0, chip.implicitWidth)
    spacing: Theme.tight

    Amount { id: gem; visible: cell.gems > 0; art: "gem"; value: cell.gems }
    Amount { id: chip; value: cell.chips }
}
