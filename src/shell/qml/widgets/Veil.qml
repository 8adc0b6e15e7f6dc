import QtQuick

// Dims what lies below and keeps every press from it.
Rectangle {
    signal clicked

    color: Theme.scrim

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        onClicked: parent.clicked()
        onWheel: wheel => wheel.accepted = true
    }
}
