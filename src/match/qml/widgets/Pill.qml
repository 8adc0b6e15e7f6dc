import QtQuick
import Zarn.Shell

// A word or a number on a rounded plate. It springs up with every new text, and hides without one.
Rectangle {
    id: pill

    property string text
    property color textColor: Theme.ivory
    property int size: Theme.bodySize
    property real maximumWidth: 600

    visible: text !== ""
    implicitWidth: Math.max(implicitHeight, label.width + size)
    implicitHeight: size * 1.6
    radius: height / 2
    color: Theme.feltDeep
    border.color: Theme.edge
    border.width: 1.5
    onTextChanged: springUp()

    function springUp() { spring.restart() }

    NumberAnimation on scale { id: spring; from: 0.4; to: 1; duration: Theme.normal; easing.type: Easing.OutBack }

    Label {
        id: label

        anchors.centerIn: parent
        width: Math.min(implicitWidth, pill.maximumWidth - pill.size)
        color: pill.textColor
        size: pill.size
        strong: true
        text: pill.text
    }
}
