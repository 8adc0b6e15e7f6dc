import QtQuick

// A switch with its caption. Bind `checked` to the controller and tell it in `onToggled`.
Pressable {
    id: toggle

    checkable: true
    leftPadding: track.width + (text === "" ? 0 : Theme.gap)
    scale: 1

    contentItem: Label { text: toggle.text; wrapMode: Text.Wrap }

    Rectangle {
        id: track

        anchors.verticalCenter: parent.verticalCenter
        width: 68
        height: 38
        radius: height / 2
        color: toggle.checked ? Theme.gold : Theme.well
        border.color: toggle.checked ? Theme.goldLight : Theme.faint

        Rectangle {
            x: toggle.checked ? parent.width - width - 4 : 4
            y: 4
            width: 30
            height: 30
            radius: 15
            color: toggle.checked ? Theme.felt : Theme.muted

            Behavior on x { NumberAnimation { duration: Theme.quick } }
        }
    }
}
