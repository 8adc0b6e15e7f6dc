pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T

// One line of input. Bind `text` to the controller and write it back in `onTextEdited`.
T.TextField {
    id: field

    property string iconName

    implicitWidth: 320
    implicitHeight: Theme.touch
    leftPadding: iconName === "" ? Theme.gap : Theme.touch - Theme.tight
    rightPadding: Theme.gap
    color: readOnly ? Theme.muted : Theme.ivory
    font.family: Theme.bodyFont
    font.pixelSize: Theme.bodySize + 2
    maximumLength: 200
    selectByMouse: true
    selectedTextColor: Theme.ink
    selectionColor: Theme.gold
    verticalAlignment: TextInput.AlignVCenter

    // A steady cursor, so that a screen that waits for the player draws nothing.
    cursorDelegate: Rectangle { width: 2; color: Theme.gold; visible: field.activeFocus && !field.readOnly }

    background: Well {
        radius: Theme.radius - 4
        border.color: field.activeFocus ? Theme.gold : Theme.line
        border.width: field.activeFocus ? 2 : 1

        Icon { x: Theme.gap; height: parent.height; name: field.iconName; size: 28; color: Theme.faint }

        Label {
            anchors.fill: parent
            leftPadding: field.leftPadding
            rightPadding: field.rightPadding
            visible: field.length === 0 && field.preeditText === ""
            color: Theme.faint
            horizontalAlignment: field.horizontalAlignment
            text: field.placeholderText
        }
    }
}
