import QtQuick
import QtQuick.Layouts

// The strip along the top of a scene. Its children stand in a row.
Rectangle {
    default property alias content: row.data

    width: parent.width
    height: Theme.headerHeight
    color: Theme.scrim

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.gap
    }

    Component.onCompleted: ++ToastBand.headers
    Component.onDestruction: --ToastBand.headers

    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.edge }
}
