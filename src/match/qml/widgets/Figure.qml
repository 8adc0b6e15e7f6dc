import QtQuick
import QtQuick.Layouts
import Zarn.Shell

// One of a row of figures of equal width: a caption over whatever answers it.
Well {
    id: figure

    property string caption
    default property alias content: value.data

    Layout.fillWidth: true
    implicitWidth: 100
    implicitHeight: 96

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Theme.tight + 2
        color: Theme.muted
        size: Theme.captionSize
        text: figure.caption
    }

    Row { id: value; anchors.centerIn: parent; anchors.verticalCenterOffset: 12; spacing: Theme.tight }
}
