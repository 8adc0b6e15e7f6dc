import QtQuick

// What a player has just said. It pops up with every new text, and hides without one.
Rectangle {
    id: balloon

    property string text
    property real maximumWidth: 260

    visible: text !== ""
    width: line.width + 2 * Theme.gap
    height: line.height + Theme.gap
    radius: Theme.radius
    color: Theme.ivory
    border.color: Theme.goldDeep
    onTextChanged: popUp()

    function popUp() { pop.restart() }

    NumberAnimation {
        id: pop

        target: balloon
        property: "scale"
        from: 0
        to: 1
        duration: Theme.slow
        easing.type: Easing.OutBack
    }

    Paragraph {
        id: line

        anchors.centerIn: parent
        width: Math.min(implicitWidth, balloon.maximumWidth - 2 * Theme.gap)
        color: Theme.ink
        elide: Text.ElideRight
        lineHeight: 1
        maximumLineCount: 3
        text: balloon.text
    }
}
