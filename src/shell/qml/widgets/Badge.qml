import QtQuick

// A count, or a short word, that asks for attention. With nothing to say it hides.
Rectangle {
    property int count: 0
    property string text: count > 99 ? "99+" : count > 0 ? count : ""

    visible: text !== ""
    implicitWidth: Math.max(implicitHeight, label.implicitWidth + 14)
    implicitHeight: 28
    radius: height / 2
    color: Theme.danger
    border.color: Theme.ivory
    border.width: 1.5

    Label {
        id: label

        anchors.centerIn: parent
        size: Theme.captionSize
        strong: true
        text: parent.text
    }
}
