import QtQuick
import Zarn.Core
import Zarn.Platform

// The way back from a scene.
IconButton {
    required property ScreenController screen

    objectName: "Back"
    iconName: "arrow_back"
    onClicked: {
        Session.Play("button_out")
        screen.Back()
    }
}
