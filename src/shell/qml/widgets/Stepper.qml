import QtQuick
import QtQuick.Layouts

// A value between two arrows. Their objectNames are the stepper's followed by "Left" and "Right".
RowLayout {
    id: stepper

    property string text
    property bool mayGoLeft: true
    property bool mayGoRight: true

    signal stepped(int step)

    spacing: Theme.tight

    IconButton {
        objectName: stepper.objectName + "Left"
        enabled: stepper.mayGoLeft
        iconName: "chevron_left"
        onClicked: stepper.stepped(-1)
    }
    Label {
        Layout.fillWidth: true
        Layout.minimumWidth: 80
        horizontalAlignment: Text.AlignHCenter
        size: Theme.largeSize
        strong: true
        text: stepper.text
    }
    IconButton {
        objectName: stepper.objectName + "Right"
        enabled: stepper.mayGoRight
        iconName: "chevron_right"
        onClicked: stepper.stepped(1)
    }
}
