import QtQuick
import QtQuick.Layouts
import Zarn.Community
import Zarn.Shell

Rectangle {
    id: panel

    required property VoiceManager controller

    objectName: "VoicePanel"
    implicitWidth: row.implicitWidth + Theme.gap
    implicitHeight: Theme.touch
    radius: height / 2
    color: Theme.scrim
    border.color: Theme.edge

    RowLayout {
        id: row

        x: Theme.gap
        spacing: Theme.tight

        Icon {
            objectName: panel.controller.joined ? "On" : "Off"
            color: panel.controller.joined ? Theme.gain : Theme.loss
            name: panel.controller.joined ? "mic" : "mic_off"
        }
        Label { color: Theme.muted; size: Theme.captionSize; text: "Voce\ndi prova" }
        IconButton { objectName: "OnClickCloseVoice"; iconName: "close"; onClicked: panel.controller.OnClickClose() }
    }
}
