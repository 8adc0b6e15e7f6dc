import QtQuick
import QtQuick.Layouts

// One line of a ListPane. Its children stand in a row.
Rounded {
    property bool highlighted: false
    default property alias content: row.data

    width: ListView.view ? ListView.view.width : implicitWidth
    implicitHeight: 84
    radius: Theme.radius - 4
    color: highlighted ? Theme.feltLight : Theme.well
    border.color: highlighted ? Theme.gold : Theme.line

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        spacing: Theme.gap
    }
}
