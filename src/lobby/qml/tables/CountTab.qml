import QtQuick
import QtQuick.Layouts
import Zarn.Platform
import Zarn.Shell

// The tab of a mode or of a variant, with its free and its total tables.
Chip {
    id: tab

    property string member
    property int free: 0
    property int total: 0
    property bool premium: false

    objectName: "Tab" + member
    Layout.fillWidth: true
    Layout.preferredWidth: 200
    Layout.preferredHeight: 76
    horizontalPadding: Theme.tight

    contentItem: RowLayout {
        spacing: Theme.tight

        Art { name: Names.art(tab.member); size: 60 }

        Column {
            Layout.fillWidth: true

            Label {
                width: parent.width
                color: tab.selected ? Theme.ink : Theme.ivory
                strong: true
                text: Names.of(tab.member)
            }
            Label {
                color: tab.selected ? Theme.ink : Theme.muted
                text: Ui.Number(tab.free) + "/" + Ui.Number(tab.total)
            }
        }

        Icon { visible: tab.premium; name: "verified"; color: tab.selected ? Theme.ink : Theme.gold }
    }
}
