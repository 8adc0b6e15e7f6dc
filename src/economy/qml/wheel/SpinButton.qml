import QtQuick
import Zarn.Shell

// The large button that turns a wheel.
GameButton {
    id: button

    implicitHeight: 104
    text: "GIRA!"

    contentItem: Label {
        color: button.textColor
        font.weight: Font.ExtraBold
        horizontalAlignment: Text.AlignHCenter
        size: Theme.titleSize
        text: button.text
    }
}
