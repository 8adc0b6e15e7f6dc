import QtQuick
import Zarn.Shell

// Asks for the game to be called off, or takes the request back.
IconButton {
    id: button

    property bool asked: false

    tint: asked ? Theme.wine : Theme.feltLight

    Art { anchors.centerIn: parent; z: 1; name: "lifebuoy"; size: 44 }
    Icon { anchors.centerIn: parent; z: 1; visible: button.asked; name: "close"; size: 44; style: Text.Outline }
}
